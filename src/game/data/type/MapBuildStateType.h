#pragma once

#include <cstdint>

namespace game {

// State flags of a building on the country map, combined as bits.
class MapBuildStateType {
public:
    static constexpr uint32_t BUILD_STATE_TYPE_NORMAL = 1;
    static constexpr uint32_t BUILD_STATE_TYPE_PROTECTED = 2;
    static constexpr uint32_t BUILD_STATE_TYPE_BE_ATTACKED = 4;
    static constexpr uint32_t BUILD_STATE_TYPE_BE_LOST = 8;
    static constexpr uint32_t BUILD_STATE_TYPE_HOLY_SAFE = 16;
};

}  // namespace game
