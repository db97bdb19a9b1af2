#pragma once

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5231 (`CHECKPOINT_INFO`); its body's own fields come with its feature.
class CheckPointSendVo : public ActionSendVo {
public:
    CheckPointSendVo();
};

}  // namespace game
