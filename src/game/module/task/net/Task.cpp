/*
 * Writes the task request and files its replies in the task store. An accepted reply takes fixed
 * steps: the record is decoded, the store changed, the hooks run and the views told, so hooks and
 * views both meet the new state. A full list is spread over several replies, and its views are
 * told at the end reply rather than at each batch of records.
 */
#include "game/module/task/net/Task.h"

#include <algorithm>

#include "engine/manager/ButtonCoolDownManager.h"
#include "game/data/type/CdFlag.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/Itask.h"
#include "game/module/task/data/CustomTaskDate.h"
#include "game/module/task/data/TaskCompleteData.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"
#include "game/sound/SoundManager.h"

namespace game {

namespace {

using A = TaskActionType;

// `nParam1` of a change push.
constexpr uint32_t CHANGE_ADD = 0;
constexpr uint32_t CHANGE_DELETE = 1;
constexpr uint32_t CHANGE_STATE = 2;

// The kind whose head with this value marks a full list.
constexpr uint32_t FULL_LIST = 0;

}  // namespace

TaskSendVo::TaskSendVo() : ActionSendVo(Protocol::MSG_USER_TASK_ACTION) {}

// The order of these calls is the order on the wire: the task id stands between the fourth and the
// fifth parameter.
void TaskSendVo::fields(SendFields& out) const {
    ActionSendVo::fields(out);
    out.n("nParam1", nParam1).n("nParam2", nParam2).n("nParam3", nParam3).n("nParam4", nParam4);
    out.i64("i64Param1", i64Param1).n("nParam5", nParam5).n("nTaskNum", nTaskNum);
}

void TaskReceive::body(uint16_t action, uint16_t result, WireReader& in) {
    // Comes before the result test, so that a refused request frees its button too.
    engine::ButtonCoolDownManager::getInstatnce().stopCoolDown(CdFlag::TASK);
    if (result != 0 && result != 2 && result != 3) {
        showResultError(Protocol::MSG_USER_TASK_ACTION, result, false);
        return;
    }
    TaskReceiveVo vo = FieldsRead::record<TaskReceiveVo>(in);
    vo.sAction = action;
    vo.sResult = result;
    vo.nTaskNum = static_cast<uint32_t>(vo.taskData.size());

    CustomTaskDate& store = CustomTaskDate::Stance();
    if (action == A::GET_AWARD) SoundManager::getInstance().playSound("2005");
    if (action == A::LIST_HEAD) {
        store.setRefreshTimes(vo.nParam1, vo.nParam2, vo.nParam3);
        // `nParam4` is the kind to empty, 2 to 4; a 0 clears nothing here and empties the whole
        // store in the next line.
        store.clearTask(vo.nParam4);
        if (vo.nParam4 == FULL_LIST) store.startFullList();
    }
    for (const TaskVo& task : vo.taskData) {
        if (action == A::LIST_DATA && store.taskData) store.updateTaskData(task);
        if (action == A::CHANGE) change(vo.nParam1, task);
    }
    actionHooks.run(action, vo);
    if (action == A::CHANGE || action == A::LIST_END) InterFaceManager::getInstance().update(&Itask::update);
}

void TaskReceive::change(uint32_t kind, const TaskVo& task) {
    CustomTaskDate& store = CustomTaskDate::Stance();
    if (kind == CHANGE_ADD) store.AddTask(task);
    if (kind == CHANGE_DELETE) store.dellTask(task);
    if (kind == CHANGE_STATE) store.RefrshState(task);
    // Noted even when the store ignored the change; the search keeps this path from adding an id
    // twice.
    TaskCompleteData& completed = TaskCompleteData::getInstance();
    const auto& list = completed.completeList();
    if (task.nStatus == TaskVo::COMPLETE &&
        std::find(list.begin(), list.end(), task.idConfigTask) == list.end())
        completed.updataCompleteData(task.idConfigTask);
}

}  // namespace game
