#pragma once

#include <cstdint>
#include <string>

#include "game/net/core/UInt64.h"

namespace game {

// One line of an activity ranking.
class ActivityRankVo {
public:
    std::string key;  // "type_end" of the ranking period
    uint32_t nServerGroup = 0;
    uint32_t nRank = 0;
    std::string szInitails;
    std::string szName;
    UInt64 idUser;
    UInt64 idPrize;  // the prize of this place
    UInt64 i64Data;  // the points
};

}  // namespace game
