#pragma once

#include <cstdint>

namespace game {

// The recharge window's requests.
class BuyNetLogic {
public:
    // 5117 action 1: the recharge tiers.
    static void payDirectQuery();
    // 5118 action 1: the gift packs on offer.
    static void payGiftQuery();
    // 5118 action 6: the cumulative-recharge goals.
    static void payGiftTotalQuery();
    // 5118 action 10: claim the reward of a goal.
    static void payGiftTotalGet(uint32_t goalId);
};

}  // namespace game
