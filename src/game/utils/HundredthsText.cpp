/*
 * Prints integer hundredths as decimal text with integer arithmetic alone, so no floating-point
 * rounding can creep in.
 */
#include "game/utils/HundredthsText.h"

namespace game {

std::string HundredthsText::decimal(int64_t hundredths) {
    const bool negative = hundredths < 0;
    // Negating in unsigned arithmetic stays well defined for the smallest int64_t, which has no
    // positive counterpart.
    const uint64_t magnitude = negative ? 0 - uint64_t(hundredths) : uint64_t(hundredths);
    std::string text = (negative ? "-" : "") + std::to_string(magnitude / 100);
    const uint64_t cents = magnitude % 100;
    if (cents == 0) return text;
    text += '.';
    text += char('0' + cents / 10);
    if (cents % 10 != 0) text += char('0' + cents % 10);
    return text;
}

std::string HundredthsText::percent(int64_t hundredths) {
    return decimal(hundredths) + "%";
}

}  // namespace game
