#pragma once

#include <cstdint>

namespace game {

// Questions about the buildings of the city being played that features
// below the city's own logic ask.
struct CityBuildings {
    // The highest level among the city's buildings of that type, 0 when there is none.
    static uint32_t maxLevel(uint32_t type);
};

}  // namespace game
