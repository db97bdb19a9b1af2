#pragma once

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5010 (`NEW_PLAYER_CARD`); its body's own fields come with its feature.
class NewPlayerCardSendVo : public ActionSendVo {
public:
    NewPlayerCardSendVo();
};

}  // namespace game
