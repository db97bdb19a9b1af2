#pragma once

#include <cstdint>

namespace game {

// One line of the troops of a march.
class MapArmyVo {
public:
    uint32_t type = 0;  // army type id
    uint32_t num = 0;
};

}  // namespace game
