#pragma once

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5086 (`ARMY_INFO`); its body's own fields come with its feature.
class ArmyInfoSendVo : public ActionSendVo {
public:
    ArmyInfoSendVo();
};

}  // namespace game
