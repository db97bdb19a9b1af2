#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5217 (`ACTIVITY_INFO`): the action and result header, checked; the
// body is read by its feature.
class ActivityInfoReceive : public HeaderReceive {
public:
    ActivityInfoReceive();
};

}  // namespace game
