#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/vo/BuildDataVo.h"

namespace game {

// The city being played; created once and reused across logins.
class CityDataFull {
public:
    uint32_t cityId = 0;
    std::string cityName;
    // One record per building slot, found by `index`.
    std::vector<BuildDataVo> buildData;
};

}  // namespace game
