#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace game {

class bankVo;

// The bank's amount rules, in whole numbers.
class TreasuryRules {
public:
    // The smallest deposit.
    static constexpr int32_t MIN_DEPOSIT = 10000;

    // What `amount` returns at the plan's base rate plus the building's
    // bonus (both in hundredths of a percent): amount × (10000 + rate) /
    // 10000 worked out exactly, then cut toward zero and held within i32,
    // so a whole return shows whole.
    static int32_t expectedReturn(int64_t amount, int64_t baseRate, int64_t bonus);
    // A typed amount: its digits as a number, saturating at the i32 maximum
    // (a long entry never wraps); no digits give 0.
    static int32_t typedAmount(std::string_view text);

    // The plan of that id (`Bank` row), or null.
    static std::shared_ptr<const bankVo> plan(uint32_t id);
    // Every plan id in the table's order.
    static std::vector<uint32_t> planIds();
    // The treasury level row's largest deposit and interest bonus (0 without a treasury or row).
    static int32_t maxDeposit();
    static int32_t levelBonus();
};

}  // namespace game
