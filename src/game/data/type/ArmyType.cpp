/*
 * Turns a troop category or troop type into display text, the first through a fixed array of text
 * keys, the second through its configuration row.
 */
#include "game/data/type/ArmyType.h"

#include <array>
#include <string_view>

#include "game/data/tables/ArmyTypeCfgLogic.h"
#include "game/data/type/TypeTexts.h"

namespace game {

std::string ArmyType::getOrogonalTypeWord(uint32_t originalType) {
    // Indexed by category - 1.
    static constexpr std::array<std::string_view, 5> kWords = {
        "tempWord25", "tempWord26", "tempWord27", "tempWord28", "tempWord29",
    };
    // Must precede the subtraction below, which would wrap for category 0; category 5 reads entry
    // 4.
    if (originalType < ORIGINAL_TYPE_1 || originalType > ORIGINAL_TYPE_5) return {};
    return TypeTexts::word(kWords[originalType - 1]);
}

std::string ArmyType::getArmyNameByType(uint32_t armyType) {
    if (armyType == 0) return "[0]";
    auto row = ArmyTypeCfgLogic::getArmyTypeCfgVoByType(armyType);
    if (!row) return "[" + std::to_string(armyType) + "]";
    return TypeTexts::dbName(row->name);
}

}  // namespace game
