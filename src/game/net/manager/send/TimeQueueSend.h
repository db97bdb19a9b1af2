#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5082 (`TIME_QUEUE`): the fields of `TimeQueueSendVo`, on the game connection.
class TimeQueueSend : public FieldsSend {
public:
    TimeQueueSend();
};

}  // namespace game
