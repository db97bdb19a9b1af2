#pragma once

#include <cstdint>

#include "game/net/core/UInt64.h"

namespace game {

// The activity requests (5013 and 5218).
class ActivityNetLogic {
public:
    // 5013 action 3: every activity with a schedule.
    static void requsetOnlineAllActivityTime();
    // 5013 action 4: the scheme of one activity type (its detail comes as 5217).
    static void queryActivityData(uint32_t activityType);
    // 5218 action 1: the ranking period of the type that ended at `endTime` (0: the latest).
    static void queryActivityHistoryRank(uint32_t activityType, uint32_t endTime);
    // 5218 action 2: the member ranking of the player's alliance.
    static void queryActivityAllianceRank(uint32_t activityType);
    // 5218 action 5: the prize of a past winner.
    static void queryActivityHistoryPrize(UInt64 prizeId);
};

}  // namespace game
