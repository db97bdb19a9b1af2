#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace game {

class PayCfgVo;

// Which gift pack the sale banner advertises, and a pack's row of table "pay".
class BuyGiftLogic {
public:
    // A pack's end of this many server seconds means it has no end.
    static constexpr uint32_t NO_END = 2000000000;

    static BuyGiftLogic& getInstance();

    // The first pack, in the store's order, that runs now (its end included)
    // and has an end; 0 when none.
    uint32_t currentSaleGiftId() const;
    static uint32_t currentSaleGiftIdAt(int64_t nowSeconds);
    std::shared_ptr<const PayCfgVo> getPayCfgVo(uint32_t giftId) const;
    // The server time in whole seconds.
    static int64_t nowSeconds();

private:
    BuyGiftLogic() = default;
};

}  // namespace game
