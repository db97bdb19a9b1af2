#pragma once

#include <cstdint>
#include <string>

#include "game/net/core/UInt64.h"

namespace game {

// One line of a ranking.
class RankToplistInfoVo {
public:
    uint32_t idTarget = 0;  // the ranked player or alliance
    uint32_t nRank = 0;     // the place; in an overview line, the ranking it leads
    UInt64 i64Data;         // the value ranked
    std::string szAllianceInitials;
    std::string szName;
};

}  // namespace game
