#pragma once

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5240 (`REBEL_ARMY`); its body's own fields come with its feature.
class RebelArmySendVo : public ActionSendVo {
public:
    RebelArmySendVo();
};

}  // namespace game
