#pragma once

#include <cstdint>
#include <string>

#include "game/net/core/UInt64.h"

namespace game {

// One bookmark of a map cell.
struct PosCollectInfoVo {
    // Given by the server; its decimal text keys the bookmark store.
    UInt64 i64Key;
    uint32_t sPosX = 0;
    uint32_t sPosY = 0;
    uint32_t nServerGroup = 0;
    // A PosCollectType value: the list it is on.
    uint32_t nType = 0;
    // The player's name for it.
    std::string szText;
};

}  // namespace game
