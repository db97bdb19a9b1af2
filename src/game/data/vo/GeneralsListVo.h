#pragma once

#include <cstdint>

#include "game/net/core/UInt64.h"

namespace game {

// One general of the player.
class GeneralsListVo {
public:
    static constexpr uint32_t STATE_FREE = 1;
    static constexpr uint32_t STATE_AWAY = 2;
    static constexpr uint32_t STATE_STATIONED = 3;

    uint32_t sStar = 0;
    uint32_t sLev = 0;
    // 1 free, 2 away, 3 stationed in the city, 4 and 6 captive, 5 killed.
    uint32_t sState = 0;
    uint32_t sData1 = 0;     // carried
    uint32_t idWarrior = 0;  // the general type id, the store's key
    UInt64 i64WarriorID;     // the general's own id
};

}  // namespace game
