#pragma once

namespace game {

// The recharge window's requests.
class BuyNetLogic {
public:
    // The gift packs on offer (5118 action 1).
    static void payGiftQuery();
};

}  // namespace game
