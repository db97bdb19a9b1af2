/*
 * A default `TaskSendVo` provides the 5012 layout; its field values are not a request.
 */
#include "game/net/manager/send/TaskSend.h"

#include "game/net/vo/send/TaskSendVo.h"

namespace game {

TaskSend::TaskSend() : FieldsSend(TaskSendVo().layout()) {}

}  // namespace game
