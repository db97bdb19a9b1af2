#pragma once

#include <cstdint>

namespace game {

// One kind of rebel army and the highest level of it the player has beaten.
struct RebelArmyVo {
    uint32_t nID = 0;
    uint32_t nLev = 0;
};

}  // namespace game
