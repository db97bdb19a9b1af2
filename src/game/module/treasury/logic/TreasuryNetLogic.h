#pragma once

#include <cstdint>

namespace game {

// The bank's requests (5123).
class TreasuryNetLogic {
public:
    // Action 1: the current investment.
    static void requestDate();
    // Action 2: deposit `amount` of cash into the bank plan.
    static void push(uint32_t planId, int32_t amount);
    // Action 3: take the plan's deposit out.
    static void getOutTypeOne(uint32_t planId);
    // Action 4: take it out once the player has confirmed the warning.
    static void getOutTypeTwo(uint32_t planId);
};

}  // namespace game
