#pragma once

#include <cstdint>

namespace game {

// The states of a general (`sState` of its record and of the general replies).
class GeneralsStaticState {
public:
    static constexpr uint32_t WARRIOR_STATE_NOT_HAVE = 0;
    // Idle in the city: the only state that may march or be decomposed.
    static constexpr uint32_t WARRIOR_STATE_FREE = 1;
    static constexpr uint32_t WARRIOR_STATE_MARCH = 2;
    // Stationed as the city's defender.
    static constexpr uint32_t WARRIOR_STATE_DEFENSE = 3;
    // Held in another player's prison.
    static constexpr uint32_t WARRIOR_STATE_CAPTURED = 4;
    static constexpr uint32_t WARRIOR_STATE_EXECUTED = 5;
    // Being led to the captor's prison.
    static constexpr uint32_t WARRIOR_STATE_ON_CAPTURE_ROAD = 6;
};

}  // namespace game
