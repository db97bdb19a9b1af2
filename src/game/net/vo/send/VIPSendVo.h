#pragma once

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5021 (`VIP_INFO`); its body's own fields come with its feature.
class VIPSendVo : public ActionSendVo {
public:
    VIPSendVo();
};

}  // namespace game
