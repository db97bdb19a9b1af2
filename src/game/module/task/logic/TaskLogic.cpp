#include "game/module/task/logic/TaskLogic.h"

#include "game/module/task/net/Task.h"
#include "game/net/manager/SendActionManager.h"

namespace game {

namespace {

void send(uint32_t action, UInt64 taskId = {}) {
    TaskSendVo vo;
    vo.sAction = action;
    vo.i64Param1 = taskId;
    SendActionManager::getInstance().sendMsgVo(vo);
}

}  // namespace

void TaskLogic::getTaskList() {
    send(TaskActionType::LIST);
}

void TaskLogic::getTaskAward(UInt64 taskId) {
    send(TaskActionType::GET_AWARD, taskId);
}

void TaskLogic::StarTask(UInt64 taskId) {
    send(TaskActionType::START, taskId);
}

}  // namespace game
