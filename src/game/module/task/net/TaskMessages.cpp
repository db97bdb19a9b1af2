#include "game/module/task/net/TaskMessages.h"

#include "game/module/task/net/Task.h"
#include "game/module/task/net/TaskCom.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/MessageRegistry.h"

namespace game {

void registerTaskMessages(MessageRegistry& registry) {
    registry.writer<TaskSend>(Protocol::MSG_USER_TASK_ACTION);
    registry.reader<TaskReceive>(Protocol::MSG_USER_TASK_ACTION);
    registry.reader<TaskComReceive>(Protocol::SYN_COM_TASK);
}

}  // namespace game
