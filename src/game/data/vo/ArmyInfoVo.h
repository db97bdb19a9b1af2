#pragma once

#include <cstdint>

namespace game {

// The number of units of one army type.
class ArmyInfoVo {
public:
    ArmyInfoVo() = default;
    ArmyInfoVo(uint32_t idArmy, int32_t nNum) : idArmy(idArmy), nNum(nNum) {}
    virtual ~ArmyInfoVo() = default;

    uint32_t idArmy = 0;  // the `id` of the "armyType" row
    int32_t nNum = 0;
};

}  // namespace game
