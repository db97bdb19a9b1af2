#pragma once

#include <cstdint>
#include <string>

namespace game {

class GoodsVo;
class ItemVo;

// The purchases and uses that the shop and bag rows start. Each step of a
// purchase or use guards against repeated taps, lack of gold and unusable
// items before its request goes out, and locks the request's flag.
class ShopBagActions {
public:
    // How many copies the quantity chooser offers at most.
    static constexpr uint32_t MAX_BUY = 10;

    // Opens the quantity chooser for the offer; its buy button goes on to `buy`.
    static void chooseAndBuy(const GoodsVo& goods);
    // Buys `count` of the offer (at least 1): the cool-down, the gold at the
    // offer's price of this moment, the reminder, then request 5029 action 5.
    static void buy(const GoodsVo& goods, uint32_t count);
    // Uses `count` of the stack: the cool-down, the item's own check, then
    // request 5031 action 7 with the "use" flag locked.
    static void use(const ItemVo& stack, uint32_t count);

    // The confirmation text of a purchase: the total for {0}, the count for {1}.
    static std::string reminderText(uint32_t total, uint32_t count);
};

}  // namespace game
