/*
 * Holds plain values for one city and its hero, without logic; the 32-bit numbers start at zero
 * and the names empty.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/net/core/UInt64.h"

namespace game {

// One city of the login list.
class CityDataCopyVo {
public:
    uint32_t cityId = 0;
    std::string cityName;
    uint32_t heroId = 0;
    std::string heroName;
    uint32_t lastLoginTime = 0;
    uint32_t mainBuildLevel = 0;
    uint32_t heroLevel = 0;
    uint32_t heroExp = 0;
    uint32_t cash = 0;
    uint32_t coins = 0;
    uint32_t stone = 0;
    uint32_t wood = 0;
    uint32_t food = 0;
    uint32_t mineral = 0;
    uint32_t vipExp = 0;
    uint32_t vipEndTime = 0;
    uint32_t loyalty = 0;
    // Kept in 64 bits, unlike the counts above.
    UInt64 score;
};

}  // namespace game
