#pragma once

#include <cstdint>

namespace game {

// The barracks' requests: one entry of a troop type and a number each.
class BarbackNetLogic {
public:
    // 5086 action 2: train the troops.
    static void trainingArmy(uint32_t armyType, int32_t number);
    // 5086 action 3: train them at once, for gold.
    static void trainingArmyImmediately(uint32_t armyType, int32_t number);
    // 5086 action 5: disband them.
    static void disbandArmy(uint32_t armyType, int32_t number);
};

}  // namespace game
