#pragma once

#include <cstdint>

namespace game {

// The forge window's pages and the equipment kinds by type / 10000.
struct ForgeDetailStatic {
    static constexpr uint32_t EQUIP_FORGE = 0, COMPOSE = 1, EQUIP_BAG = 2, GEMSTONE_MATERIAL = 3;
    static constexpr uint32_t WEAPON = 11, HELMET = 12, ARMOR = 13, CUISH = 14, RING = 15, ORNAMENT = 16,
                              HUFU = 17;
};

}  // namespace game
