#pragma once

#include "game/net/core/UInt64.h"

namespace game {

// The task requests (5012).
class TaskLogic {
public:
    // Action 1: the task list.
    static void getTaskList();
    // Action 2: claim the award of the task.
    static void getTaskAward(UInt64 taskId);
    // Action 3: start the timed task.
    static void StarTask(UInt64 taskId);
    // A task of any kind waits for its award to be claimed.
    static bool isTotalComplete();
};

}  // namespace game
