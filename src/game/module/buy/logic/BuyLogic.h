#pragma once

#include <cstdint>

namespace game {

// Rules over the recharge offers.
class BuyLogic {
public:
    static BuyLogic& getInstance();

    // The pay-gift store holds the gift pack of that id.
    bool judgeGift(uint32_t giftId) const;

private:
    BuyLogic() = default;
};

}  // namespace game
