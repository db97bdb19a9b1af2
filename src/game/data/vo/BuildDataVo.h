#pragma once

#include <cstdint>

#include "game/net/core/UInt64.h"

namespace game {

// One building slot of the city.
class BuildDataVo {
public:
    UInt64 id;  // zero while the slot is empty
    uint32_t type = 0;
    uint32_t index = 0;  // slot index in the city layout
    uint32_t level = 1;
    uint32_t status = 0;     // 0 normal, 1 being built, 2 being upgraded, 3 being demolished
    uint32_t oldStatus = 0;  // the last non-zero status, kept after the work ended
    uint32_t x = 0;
    uint32_t y = 0;
    uint32_t defaultType = 0;  // the slot's type in the layout, shown while it is empty

    // Empties the slot; its last status, position and index stay.
    void setDefaultValue() {
        id = UInt64();
        type = defaultType;
        level = 1;
        status = 0;
    }
};

}  // namespace game
