/*
 * Turns an equipment slot number into its display word through a small key table.
 */
#include "game/data/type/ItemHeaderType.h"

#include <array>
#include <string_view>

#include "game/data/type/TypeTexts.h"

namespace game {

std::string ItemHeaderType::equpDes(uint32_t slot) {
    // Indexed by slot - 11.
    static constexpr std::array<std::string_view, 7> kWords = {
        "tempWord30", "tempWord33", "tempWord31", "tempWord32", "tempWord34", "tempWord35", "tempWord36",
    };
    // Tested before the unsigned subtraction, which would wrap for a slot below 11; slot 12 reads
    // entry 1, "tempWord33".
    if (slot < EQUIP_WEAPON || slot > EQUIP_HUFU) return {};
    return TypeTexts::word(kWords[slot - EQUIP_WEAPON]);
}

}  // namespace game
