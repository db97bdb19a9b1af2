#pragma once

#include <cstdint>

#include "game/net/core/UInt64.h"

namespace game {

// The speed-up items of a moving march: the item panel on the march's own
// queue, found by the march id, offering the march speed-ups.
class MarchSpeedUp {
public:
    static constexpr uint32_t ITEM_SORT = 202, MARCH_QUEUE = 5;

    static void open(const UInt64& idMarch);
};

}  // namespace game
