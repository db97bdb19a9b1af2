#pragma once

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5028 (`LIVENESS`); its body's own fields come with its feature.
class LivenessSendVo : public ActionSendVo {
public:
    LivenessSendVo();
};

}  // namespace game
