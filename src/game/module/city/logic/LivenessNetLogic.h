#pragma once

#include <cstdint>

namespace game {

// The liveness (daily points) requests (5028).
class LivenessNetLogic {
public:
    // Action 1: the day's points, claims and progress.
    static void queryInfo();
    // Action 2: claim the point reward of that number, counted from 1.
    static void getAward(uint32_t index);
};

}  // namespace game
