#pragma once

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5091 (`CURE_REPAIR_INFO`); its body's own fields come with its feature.
class CureRepairInfoSendVo : public ActionSendVo {
public:
    CureRepairInfoSendVo();
};

}  // namespace game
