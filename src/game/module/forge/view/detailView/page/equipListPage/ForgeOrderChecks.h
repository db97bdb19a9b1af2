#pragma once

#include <cstdint>

namespace game {

class EquipCfgVo;

// What a forge button's press finds first, in the order the checks run.
enum class ForgeRefusal {
    NONE,              // the order may go
    PIECE_MISSING,     // a recipe piece is owned only worn, or not at all
    PIECE_HOLDS_GEMS,  // the first unworn copy of a recipe piece holds a gem
    HERO_LEVEL,        // the hero is below the piece's level
    RESEARCH,          // the artifact's grade is not researched
    NO_LIST,           // the equipment list has not arrived: the bag size is unknown
    BAG_FULL,          // the equipment bag is full
    MONEY,             // too little gold, or too few coins
};

// The checks of a forge order for gold (`gold`) or for coins at `price`.
class ForgeOrderChecks {
public:
    static ForgeRefusal check(const EquipCfgVo& row, bool gold, uint64_t price);
    // Whether the equipment bag holds as many pieces as it may.
    static bool bagFull();
};

}  // namespace game
