#pragma once

#include <cstdint>

namespace game {

// Look-ups over the "herolvup" rows, the hero's level table, for every
// feature that needs them (the hero's own rules and the item checks alike).
class HeroLevelCfgLogic {
public:
    // The highest level of the table; 0 for an empty or absent table.
    static uint32_t topLevel();
};

}  // namespace game
