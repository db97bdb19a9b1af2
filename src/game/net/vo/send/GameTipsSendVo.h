#pragma once

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5125 (`GAME_TIPS`); its body's own fields come with its feature.
class GameTipsSendVo : public ActionSendVo {
public:
    GameTipsSendVo();
};

}  // namespace game
