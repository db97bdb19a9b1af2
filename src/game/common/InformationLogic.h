#pragma once

#include <cstdint>

namespace game {

// The player information rules in least form: the total of one bonus effect.
class InformationLogic {
public:
    // The player's total of an effect in percent, over the sources this
    // client holds so far: the VIP level and the active item buffs. The
    // hero, research, city and altar shares join as their logic arrives.
    static double getTotalEffevtValue(uint32_t effect);
};

}  // namespace game
