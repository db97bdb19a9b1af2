#pragma once

#include <cstdint>
#include <string>

#include "game/net/core/UInt64.h"

namespace game {

// A general of the player executed by another player.
class GraveyardDataVo {
public:
    UInt64 i64WarriorID;
    uint32_t idWarriorType = 0;
    uint32_t idOwner = 0;  // the player who executed it
    uint32_t sWarriorLev = 0;
    uint32_t sWarriorStar = 0;
    uint32_t sOwnerRank = 0;
    uint32_t sOwnerVipLev = 0;
    uint32_t nExecutedTime = 0;
    uint32_t nDeathTime = 0;  // the end of the grave's countdown
    std::string szOwnerName;
};

}  // namespace game
