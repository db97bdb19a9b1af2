#pragma once

#include <cstdint>

namespace game {

// The lord hero's states around captures, and the item that revives it.
class HeroStatic {
public:
    static constexpr uint32_t HERO_STATE_NORMAL = 1;
    static constexpr uint32_t HERO_STATE_BECAPTURED = 2;
    static constexpr uint32_t HERO_STATE_EXECUTED = 3;
    static constexpr uint32_t HERO_STATE_DEAD = 4;
    // Being led to the captor.
    static constexpr uint32_t HERO_STATE_ON_CATCH_ROAD = 5;
    static constexpr uint32_t HERO_STATE_MARCH = 6;
    static constexpr uint32_t HERO_REVIVE = 700040;
};

}  // namespace game
