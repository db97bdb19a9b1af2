/*
 * Scans the city's building list on each call; without a city record the answer is 0 as well.
 */
#include "game/data/CityBuildings.h"

#include <algorithm>

#include "game/data/CityData.h"

namespace game {

uint32_t CityBuildings::maxLevel(uint32_t type) {
    uint32_t level = 0;
    if (CityData::cityDataFull)
        for (const BuildDataVo& build : CityData::cityDataFull->buildData)
            if (build.type == type) level = std::max(level, build.level);
    return level;
}

}  // namespace game
