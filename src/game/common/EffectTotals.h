#pragma once

#include <cstdint>

namespace game {

// The bonus sums of one effect that the city's march rules share with the
// research, hero and general rules: each reads only the configuration
// tables and the stores, so the features that show them and the features
// that compute with them both sit above it.
class EffectTotals {
public:
    // For every researched technology (level above 0) whose current level
    // row carries the effect, the effect values of all its levels from 1 to
    // the current one; the total divided by 100.
    static double research(uint32_t effect);
    // In percent points: the learned skills of that effect (the value of
    // the skill's level from "skilltreecomm", / 100) plus the star
    // attributes of that effect (/ 100) of every worn piece and of the gems
    // set in it. Summed in whole hundredths, divided once: nothing is rounded.
    static double hero(uint32_t effect);
    // The same total in hundredths of a percent point, exact.
    static int64_t heroHundredths(uint32_t effect);
    // The equipment part of `hero` alone: the worn pieces and their gems.
    static double heroEquipment(uint32_t effect);
    // The bonus of one skill at one level in percent points: 0 at level 0,
    // else the "skilltreecomm" value under (skill id / 1000) * 1000 + level,
    // / 100, so that every skill of the same thousands shares one curve; 0
    // without that row.
    static double skillLevel(uint32_t skillId, uint32_t level);
    // Over the city's buildings, the effect values of each one's current
    // level row ("buildUplev"), the altar's only while the altar is active;
    // the total divided by 100.
    static double city(uint32_t effect);
    // The value of the effect in the "generalUplev" row of that general type
    // and level (the last of its six slots that holds the effect), / 100; 0
    // without such a row or slot.
    static double general(uint32_t effect, uint32_t generalType, uint32_t level);
};

}  // namespace game
