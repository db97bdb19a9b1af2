#pragma once

#include <cstdint>

namespace game {

// The wall's trap rules: a trap is an army type whose row has original type
// 4; the wall's level row of "buildUplev" carries its trap capacity, shared
// by the traps held and the traps waiting for repair.
class WallLogic {
public:
    static constexpr uint32_t TRAP_ORIGINAL_TYPE = 4;
    static constexpr uint32_t WALL_BUILD_TYPE = 2;

    static WallLogic& getInstance();

    // The traps the city holds, over every trap row.
    uint32_t getTotalIndex() const;
    // The capacity at `level`; 0 without a level row.
    uint32_t getMaxWallNum(uint32_t level) const;
    // The damaged traps waiting at the wall; 0 before the list has arrived.
    uint32_t getDamagedNum() const;
    // The most traps one training order may ask for at `level`, never below 0.
    uint32_t getFreeRoom(uint32_t level) const;

private:
    WallLogic() = default;
};

}  // namespace game
