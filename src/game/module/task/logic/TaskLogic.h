#pragma once

namespace game {

// The task rules and requests.
class TaskLogic {
public:
    // The task list (5012 action 1).
    static void getTaskList();
};

}  // namespace game
