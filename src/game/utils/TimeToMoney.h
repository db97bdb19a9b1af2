#pragma once

#include <cstdint>
#include <optional>

namespace game {

// Prices in gold of waiting time, missing resources and missing items, from
// the goods of the gold shop, so that a price always equals what the player
// would pay for the goods that cover the need. Prices are exact whole
// numbers and do not wrap.
class TimeToMoney {
public:
    // The cheapest cover of `time` seconds by one speed-up offer, or by the
    // longest one bought as often as needed; 0 for no time. No price (none)
    // when the shop offers nothing that covers time: a price of 0 would
    // read as free.
    static std::optional<uint64_t> calculateTimeToCost(uint32_t time);
    // The same for `numb` of a resource (effect 102 coins, 103 stone, 104
    // wood, 105 food, 106 ore); no amount still costs the smallest pack; no
    // price without such packs.
    static std::optional<uint64_t> calculateNeedToCost(uint32_t reType, uint32_t numb);
    // Items that buildings require: with `spe` the smallest pack's price per
    // item; otherwise the first pack holding at least `numb`, else the largest;
    // no price without such packs.
    static std::optional<uint64_t> calculateNeedItemToCost(uint32_t buildType, uint32_t numb,
                                                           bool spe = false);
    // Whether the player has less gold than `value`; then, with `isTips`, a
    // dialog says so. The answer does not wait for the dialog.
    static bool cheakNowCashNotEnough(uint64_t value, bool isTips = true);

    // The texts of a purchase refused for want of a price: a time or
    // resource bought at once, and goods the shop does not list.
    static constexpr const char* NO_SPEED_UP_PRICE = "immediatelyNoPrice";
    static constexpr const char* NO_GOODS_PRICE = "shopNoPrice";
    // The sum of two prices; none when either is none.
    static std::optional<uint64_t> plus(const std::optional<uint64_t>& a, const std::optional<uint64_t>& b);
    // Whether a purchase without a price is refused: a dialog says so in the
    // text of `textKey`, and nothing is to be sent (a price of 0 would be free).
    static bool refuseWithoutPrice(const std::optional<uint64_t>& price,
                                   const char* textKey = NO_SPEED_UP_PRICE);
    // Whether a purchase at `price` cannot be paid now: no price
    // (`refuseWithoutPrice`) or less gold than the price (`cheakNowCashNotEnough`).
    static bool cannotPay(const std::optional<uint64_t>& price, const char* textKey = NO_SPEED_UP_PRICE);
};

}  // namespace game
