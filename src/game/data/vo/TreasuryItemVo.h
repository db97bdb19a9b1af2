#pragma once

#include <cstdint>

namespace game {

// One investment in the treasury (the bank).
class TreasuryItemVo {
public:
    int32_t idInvestment = 0;
    int32_t nExpiredTime = 0;  // server seconds
    int32_t nTotalMoney = 0;
};

}  // namespace game
