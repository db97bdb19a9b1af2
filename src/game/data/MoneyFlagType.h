#pragma once

#include <cstdint>

namespace game {

// The values of `GameConfig::MONEY_FLAG`: which currency the price texts use.
class MoneyFlagType {
public:
    static constexpr uint32_t RMB = 1;
    static constexpr uint32_t AmericanDollar = 2;
};

}  // namespace game
