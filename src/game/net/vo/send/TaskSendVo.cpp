/*
 * Ties this request to MSG_USER_TASK_ACTION, a name that differs from the class.
 */
#include "game/net/vo/send/TaskSendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

TaskSendVo::TaskSendVo() : ActionSendVo(Protocol::MSG_USER_TASK_ACTION) {}

}  // namespace game
