#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5013 (`ACTIVITY_TIME`): the fields of `ActivityTimeSendVo`, on the game connection.
class ActivityTimeSend : public FieldsSend {
public:
    ActivityTimeSend();
};

}  // namespace game
