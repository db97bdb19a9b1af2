#pragma once

#include <cstdint>

namespace game {

// The choice of a building for an empty plot. For now only the building
// type it highlights when it opens, set by the city's task pointers; 0 none.
class BuildBuildingMediator {
public:
    static inline uint32_t SHINE = 0;
};

}  // namespace game
