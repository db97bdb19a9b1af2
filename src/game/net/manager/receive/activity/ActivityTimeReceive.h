#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5013 (`ACTIVITY_TIME`): the action and result header, checked; the
// body is read by its feature.
class ActivityTimeReceive : public HeaderReceive {
public:
    ActivityTimeReceive();
};

}  // namespace game
