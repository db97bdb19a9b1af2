#pragma once

#include <cstdint>
#include <string>

namespace game {

// The category of a troop type (`original_type` of its "armyType" row).
class ArmyType {
public:
    static constexpr uint32_t ORIGINAL_TYPE_1 = 1;
    static constexpr uint32_t ORIGINAL_TYPE_2 = 2;
    static constexpr uint32_t ORIGINAL_TYPE_3 = 3;
    // Wall units (traps and wall defence); every other category is a field troop.
    static constexpr uint32_t ORIGINAL_TYPE_4 = 4;
    static constexpr uint32_t ORIGINAL_TYPE_5 = 5;

    // The category's word from the text table; "" for other values.
    static std::string getOrogonalTypeWord(uint32_t originalType);
    // The troop type's name: "[0]" for 0, the id in square brackets for a type
    // without a row, else the text of its row's `name`.
    static std::string getArmyNameByType(uint32_t armyType);
};

}  // namespace game
