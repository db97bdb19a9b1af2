#pragma once

#include <cstdint>
#include <functional>

namespace game {

// The total of one bonus effect: what the barracks' capacity, the resource
// production and the monster attack's cost compute with, and what the bonus
// breakdown adds the titles to.
class InformationLogic {
public:
    // The effects to which the altar's kill award adds.
    static constexpr uint32_t KILL_AWARD_EFFECTS[] = {2100, 2103};

    // The award of an effect from the altar's kill award.
    using AwardSource = std::function<double(uint32_t effect)>;

    // The player's total of an effect in percent: the hero (skills, worn
    // equipment and its gems), the VIP level, the research, the city's
    // buildings, the active item buffs and, for the kill award's effects,
    // the altar's award. The titles held are not part of it.
    static double getTotalEffevtValue(uint32_t effect);

    // The altar sets its award here (it sits above this layer); none clears it.
    static void setAwardSource(AwardSource source);
};

}  // namespace game
