/*
 * Writes a price as decimal text with integer arithmetic.
 */
#include "game/platform/vo/PaymentVo.h"

namespace game {

std::string PaymentVo::unitPriceText() const {
    std::string text = std::to_string(unitPriceCents / 100);
    const uint32_t cents = unitPriceCents % 100;
    if (cents == 0) return text;
    text += '.';
    // The tenths digit is written even when zero: 605 gives "6.05", 650 gives "6.5".
    text += static_cast<char>('0' + cents / 10);
    if (cents % 10 != 0) text += static_cast<char>('0' + cents % 10);
    return text;
}

}  // namespace game
