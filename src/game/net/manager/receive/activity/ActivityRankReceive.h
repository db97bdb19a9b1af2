#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5218 (`ACTIVITY_RANK`): the action and result header, checked; the
// body is read by its feature.
class ActivityRankReceive : public HeaderReceive {
public:
    ActivityRankReceive();
};

}  // namespace game
