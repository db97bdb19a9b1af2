/*
 * Sends the player's task requests and answers the badges' questions from the task store. The
 * three requests share one sender, which writes nothing to the store, so a claim or start shows
 * only once a reply has been filed. The tests read the store afresh at each call and keep no
 * result.
 */
#include "game/module/task/logic/TaskLogic.h"

#include "game/module/task/data/CustomTaskDate.h"
#include "game/module/task/data/TaskVo.h"
#include "game/module/task/net/Task.h"
#include "game/net/manager/SendActionManager.h"

namespace game {

namespace {

// The list query passes no id, which leaves the parameter at its default; the other parameters
// keep the record's 0.
void send(uint32_t action, UInt64 taskId = {}) {
    TaskSendVo vo;
    vo.sAction = action;
    vo.i64Param1 = taskId;
    SendActionManager::getInstance().sendMsgVo(vo);
}

}  // namespace

// Ranked statuses 2, 3, 1, 1 give the last two tasks, in that order.
std::vector<std::shared_ptr<const TaskVo>> TaskLogic::getReState(uint32_t type) {
    const CustomTaskDate& tasks = CustomTaskDate::Stance();
    std::vector<std::shared_ptr<const TaskVo>> out;
    for (const std::string& id : tasks.getTypeTaskRankList(type))
        if (auto task = tasks.getOneVo(id); task && task->nStatus == TaskVo::READY) out.push_back(task);
    return out;
}

// One hit decides, so the plain list serves and no ranking is done.
bool TaskLogic::isComplete(uint32_t type) {
    const CustomTaskDate& tasks = CustomTaskDate::Stance();
    for (const std::string& id : tasks.taskList(type))
        if (auto task = tasks.getOneVo(id); task && task->nStatus == TaskVo::COMPLETE) return true;
    return false;
}

bool TaskLogic::isMainComplete() {
    return isComplete(CustomTaskDate::TYPE_MAIN);
}

bool TaskLogic::isDayComplete() {
    return isComplete(CustomTaskDate::TYPE_DAY);
}

bool TaskLogic::isAllianceComplete() {
    return isComplete(CustomTaskDate::TYPE_ALLIANCE);
}

bool TaskLogic::isVipComplete() {
    return isComplete(CustomTaskDate::TYPE_VIP);
}

bool TaskLogic::isTotalComplete() {
    return isMainComplete() || isDayComplete() || isAllianceComplete() || isVipComplete();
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
