#pragma once

#include <cstdint>

#include "game/net/core/UInt64.h"

namespace game {

// One server mark: a flag set or a counter the server keeps for the player.
class MarkInfoItemVo {
public:
    uint32_t unMaskType = 0;
    uint32_t idMask = 0;  // the key of the store
    uint32_t unEndTime = 0;
    UInt64 i64MaskData;
};

}  // namespace game
