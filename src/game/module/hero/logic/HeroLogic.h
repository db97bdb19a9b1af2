#pragma once

#include <cstdint>

namespace game {

// The hero's rules, as far as the city needs them: the hero's bonus of an effect.
class HeroLogic {
public:
    // In percent points: the learned skills of that effect (the value of
    // the skill's level from "skilltreecomm", / 100) plus the star
    // attributes of that effect (/ 100) of every worn piece and of the gems
    // set in it. Nothing is rounded.
    static double getTotalEffevtValue(uint32_t effect);
};

}  // namespace game
