#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5014 (`DAY_LOGIN`): the action and result header, checked; the
// body is read by its feature.
class DayLoginReceive : public HeaderReceive {
public:
    DayLoginReceive();
};

}  // namespace game
