#pragma once

#include <string_view>

namespace game {

// Compares two non-negative whole numbers written in decimal without leading
// zeros (the text form of 64-bit ids): 1 when `num1` is greater, -1 when it is
// smaller, 0 when equal.
int equal(std::string_view num1, std::string_view num2);

}  // namespace game
