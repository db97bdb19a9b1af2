#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/net/core/UInt64.h"

namespace game {

class TaskVo;

// The task requests (5012) and the per-kind tests of the badges.
class TaskLogic {
public:
    // Action 1: the task list.
    static void getTaskList();
    // Action 2: claim the award of the task.
    static void getTaskAward(UInt64 taskId);
    // Action 3: start the timed task.
    static void StarTask(UInt64 taskId);

    // The ready tasks of a kind, in ranked order.
    static std::vector<std::shared_ptr<const TaskVo>> getReState(uint32_t type);
    // A task of that kind waits for its award to be claimed.
    static bool isComplete(uint32_t type);
    static bool isMainComplete();
    static bool isDayComplete();
    static bool isAllianceComplete();
    static bool isVipComplete();
    // A task of any kind waits for its award to be claimed.
    static bool isTotalComplete();
};

}  // namespace game
