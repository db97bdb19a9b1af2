#pragma once

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5082 (`TIME_QUEUE`); its body's own fields come with its feature.
class TimeQueueSendVo : public ActionSendVo {
public:
    TimeQueueSendVo();
};

}  // namespace game
