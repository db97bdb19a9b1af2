#pragma once

#include <cstdint>

namespace game {

// The rules on timed activities that other features ask.
class ActivityLogic {
public:
    // The cross-kingdom activity, during which teleports into another kingdom are offered.
    static constexpr uint32_t CROSS_KINGDOM = 1007;

    // True when the activity's time record exists and the server time in
    // seconds lies between its start and end, both included.
    static bool activityOrNotStart(uint32_t type);
};

}  // namespace game
