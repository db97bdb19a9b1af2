#pragma once

#include <cstdint>

namespace game {

// One investment of the bank (the treasury): a plan, when it ends and what it pays out.
class TreasuryItemVo {
public:
    int32_t idInvestment = 0;  // the plan's "Bank" row
    int32_t nExpiredTime = 0;  // seconds of the server clock
    int32_t nTotalMoney = 0;

    // One investment as the bank replies carry it.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.n("idInvestment", vo.idInvestment)
            .n("nExpiredTime", vo.nExpiredTime)
            .n("nTotalMoney", vo.nTotalMoney);
    }
};

}  // namespace game
