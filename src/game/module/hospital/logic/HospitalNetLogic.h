#pragma once

#include <cstdint>
#include <vector>

namespace game {

// The hospital's and the walls' requests (5091). The row forms send one
// entry per chosen row: its troop type and the number at the same place in
// `numbers` (lists of different lengths are a misuse, std::invalid_argument);
// every entry carries `recovering` as its number in recovery.
class HospitalNetLogic {
public:
    // Action 1: the wounded troops and damaged wall units, no entries.
    static void pushHurtArmy();
    // Actions 2 and 3: heal, or heal at once.
    static void cureHurtArmy(const std::vector<uint32_t>& armyTypes, const std::vector<int32_t>& numbers,
                             uint32_t recovering = 0);
    static void immedidatelyCureHurtArmy(const std::vector<uint32_t>& armyTypes,
                                         const std::vector<int32_t>& numbers, uint32_t recovering = 0);
    // Action 4: disband wounded troops of one type.
    static void disbandHurtArmy(uint32_t armyType, int32_t number, uint32_t recovering = 0);
    // Actions 5 and 6: repair wall units, or repair them at once.
    static void repairTrap(const std::vector<uint32_t>& armyTypes, const std::vector<int32_t>& numbers,
                           uint32_t recovering = 0);
    static void immediatelyRepairTrap(const std::vector<uint32_t>& armyTypes,
                                      const std::vector<int32_t>& numbers, uint32_t recovering = 0);
    // Action 7: destroy damaged wall units of one type.
    static void destroyTrap(uint32_t armyType, int32_t number, uint32_t recovering = 0);
};

}  // namespace game
