#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5229 (`SYN_COM_TASK`): the action and result header, checked; the
// body is read by its feature.
class TaskComReceive : public HeaderReceive {
public:
    TaskComReceive();
};

}  // namespace game
