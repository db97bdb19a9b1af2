#pragma once

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5226 (`POS_COLLECT`); its body's own fields come with its feature.
class PosCollectSendVo : public ActionSendVo {
public:
    PosCollectSendVo();
};

}  // namespace game
