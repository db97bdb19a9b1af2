#pragma once

#include <cstdint>

namespace game {

// The free-gold requests.
class FreeNetLogic {
public:
    // The join-alliance award state (5008 action 10, no parameters).
    static void requstAward();
    // 5119 action 1: the free-gold goals.
    static void queryAward();
    // 5119 action 2: claim the reward of the goal of that type, whose button then waits for the answer.
    static void requstAward4(uint32_t goalType);
};

}  // namespace game
