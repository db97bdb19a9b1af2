#pragma once

#include <cstdint>

namespace game {

// The daily sign-in requests (5014).
class DayLoginNetLogic {
public:
    // Action 1: the sign-in state.
    static void query();
    // Action 2: claim the entry of that kind (1 cycle, 2 milestone) and day,
    // remembered for the answer, which does not name it.
    static void getAward(uint32_t kind, uint32_t day);
};

}  // namespace game
