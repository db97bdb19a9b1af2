#include "game/module/task/net/Task.h"

#include "game/net/core/Protocol.h"

namespace game {

TaskSendVo::TaskSendVo() : ActionSendVo(Protocol::MSG_USER_TASK_ACTION) {}

TaskReceive::TaskReceive() = default;

}  // namespace game
