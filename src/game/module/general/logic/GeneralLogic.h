#pragma once

#include <cstdint>

namespace game {

// The generals' rules, as far as the city needs them: what a general adds to an effect.
class GeneralLogic {
public:
    // The value of the effect in the "generalUplev" row of that general type
    // and level (the last of its six slots that holds the effect), / 100; 0
    // without such a row or slot.
    static double getTotalEffectValue(uint32_t effect, uint32_t generalType, uint32_t level);
};

}  // namespace game
