#include "game/module/task/logic/TaskLogic.h"

#include "game/module/task/data/CustomTaskDate.h"
#include "game/module/task/data/TaskVo.h"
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

bool TaskLogic::isTotalComplete() {
    const CustomTaskDate& tasks = CustomTaskDate::Stance();
    for (uint32_t type : {CustomTaskDate::TYPE_MAIN, CustomTaskDate::TYPE_DAY, CustomTaskDate::TYPE_ALLIANCE,
                          CustomTaskDate::TYPE_VIP})
        for (const std::string& id : tasks.taskList(type))
            if (auto task = tasks.getOneVo(id); task && task->nStatus == TaskVo::COMPLETE) return true;
    return false;
}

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
