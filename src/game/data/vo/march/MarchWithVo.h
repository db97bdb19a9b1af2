#pragma once

#include <cstdint>
#include <optional>

#include "game/net/core/UInt64.h"
#include "runtime/geom/Point.h"

namespace game {

// The march a map pop-up prepares before it opens the send-troops panel or
// starts the march itself.
struct MarchWithVo {
    // A MapMarchType value.
    uint32_t marchType = 0;
    // The target cell (column x, row y).
    rt::Point pos;
    // Sent as the request's `nParam`: the stage of a checkpoint march, the
    // 1-based waiting time of a rally, else 0.
    uint32_t param = 0;
    // The most troops the march may carry.
    uint32_t data = 0;
    // Sent as the request's march id: the rally the march joins.
    std::optional<UInt64> data2;
    // Sent as the request's user id: the low half of a rally defender's city id.
    uint32_t data3 = 0;
};

}  // namespace game
