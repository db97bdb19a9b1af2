#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5012 (`MSG_USER_TASK_ACTION`): the fields of `TaskSendVo`, on the game connection.
class TaskSend : public FieldsSend {
public:
    TaskSend();
};

}  // namespace game
