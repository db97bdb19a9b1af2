#pragma once

#include <cstdint>
#include <functional>

namespace game {

// The player information rules in least form: the total of one bonus effect.
class InformationLogic {
public:
    // The effects to which the altar's kill award adds.
    static constexpr uint32_t KILL_AWARD_EFFECTS[] = {2100, 2103};

    // The award of an effect from the altar's kill award.
    using AwardSource = std::function<double(uint32_t effect)>;

    // The player's total of an effect in percent, over the sources this
    // client holds so far: the VIP level, the active item buffs and, for the
    // kill award's effects, the altar's award. The hero, research and city
    // shares join as their logic arrives.
    static double getTotalEffevtValue(uint32_t effect);

    // The altar sets its award here (it sits above this layer); none clears it.
    static void setAwardSource(AwardSource source);
};

}  // namespace game
