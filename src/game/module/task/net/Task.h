#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/module/task/data/TaskVo.h"
#include "game/net/core/UInt64.h"
#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/manager/ReplyHooks.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// The actions of message 5012, the tasks.
class TaskActionType {
public:
    static constexpr uint32_t LIST = 1;
    static constexpr uint32_t GET_AWARD = 2;
    static constexpr uint32_t START = 3;
    // Pushes of the server: tasks added, removed or changed (by `nParam1`).
    static constexpr uint32_t CHANGE = 4;
    // A full list: its head (refresh times, a kind renewed), its records, its end.
    static constexpr uint32_t LIST_HEAD = 6;
    static constexpr uint32_t LIST_DATA = 7;
    static constexpr uint32_t LIST_END = 8;
};

// Request record of 5012 (`MSG_USER_TASK_ACTION`): the list query, or a
// task's claim or start with its id in `i64Param1`.
class TaskSendVo : public ActionSendVo {
public:
    TaskSendVo();

    int32_t nParam1 = 0;
    int32_t nParam2 = 0;
    int32_t nParam3 = 0;
    int32_t nParam4 = 0;
    int32_t nParam5 = 0;
    int32_t nTaskNum = 0;
    UInt64 i64Param1;

protected:
    void fields(SendFields& out) const override;
};

// Writes request 5012: u16 action, u16 0, four u32, U64Pair task id, two
// u32; 36 bytes.
using TaskSend = FieldsSendOf<TaskSendVo>;

// Reply record of 5012 (it has no protocol of its own).
class TaskReceiveVo {
public:
    uint32_t sAction = 0;
    uint32_t sResult = 0;
    uint32_t nParam1 = 0;
    uint32_t nParam2 = 0;
    uint32_t nParam3 = 0;
    uint32_t nParam4 = 0;
    UInt64 i64Param1;
    uint32_t nParam5 = 0;
    uint32_t nTaskNum = 0;
    std::vector<TaskVo> taskData;

    // The body behind the action and result header; `nTaskNum` is the number of tasks.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.n("nParam1", vo.nParam1).n("nParam2", vo.nParam2).n("nParam3", vo.nParam3).n("nParam4", vo.nParam4);
        f.i64("i64Param1", vo.i64Param1).n("nParam5", vo.nParam5).list32("taskData", vo.taskData);
    }
};

// Reply reader of 5012. Every reply first ends the "task" cool-down;
// results other than 0, 2 and 3 are then only traced and change nothing. A
// claim's answer (2) sounds; a list head (6) takes the refresh times, clears
// a renewed kind or marks the list loaded; list records (7) are filed once
// the list is loaded; change pushes (4) add, remove or change tasks (by
// `nParam1`) and note completed ones. The end of a list and the change
// pushes tell the task views. The features' parts run by action.
class TaskReceive : public HeaderReceive {
public:
    // The features' parts of an accepted reply, by its action (the tutorial's claim step).
    ReplyHooks<const TaskReceiveVo&> actionHooks;

protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;

private:
    static void change(uint32_t kind, const TaskVo& task);
};

}  // namespace game
