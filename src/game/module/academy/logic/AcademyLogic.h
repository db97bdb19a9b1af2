#pragma once

#include <cstdint>

namespace game {

// The academy's rules, as far as the city needs them: what the researched
// technologies add to an effect.
class AcademyLogic {
public:
    // For every researched technology (level above 0) whose current level
    // row carries the effect, the effect values of all its levels from 1 to
    // the current one; the total divided by 100.
    static double getTotalEffevtValue(uint32_t effect);
};

}  // namespace game
