#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5012 (`MSG_USER_TASK_ACTION`): the action and result header, checked; the
// body is read by its feature.
class TaskReceive : public HeaderReceive {
public:
    TaskReceive();
};

}  // namespace game
