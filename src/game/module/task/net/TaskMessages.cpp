/*
 * Ties the task messages to their writer and readers, and hangs the tutorial's step on the claim
 * reply.
 */
#include "game/module/task/net/TaskMessages.h"

#include "game/module/noob/logic/NoobManager.h"
#include "game/module/task/net/Task.h"
#include "game/module/task/net/TaskCom.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/MessageRegistry.h"

namespace game {

void registerTaskMessages(MessageRegistry& registry) {
    registry.writer<TaskSend>(Protocol::MSG_USER_TASK_ACTION);
    registry.reader<TaskReceive>(Protocol::MSG_USER_TASK_ACTION);
    registry.reader<TaskComReceive>(Protocol::SYN_COM_TASK);
    // The tutorial's step of claiming a task's award.
    registry.withReader<TaskReceive>(Protocol::MSG_USER_TASK_ACTION, [](TaskReceive& tasks) {
        // Runs for each claim reply the reader accepts (result 0, 2 or 3), whichever task it was,
        // and after a refused one not at all.
        tasks.actionHooks.add(TaskActionType::GET_AWARD,
                              [](const TaskReceiveVo&) { NoobManager::getInstance().finishStep("step_22"); });
    });
}

}  // namespace game
