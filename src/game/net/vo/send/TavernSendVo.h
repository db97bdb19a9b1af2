#pragma once

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5137 (`TAVERN`); its body's own fields come with its feature.
class TavernSendVo : public ActionSendVo {
public:
    TavernSendVo();
};

}  // namespace game
