#pragma once

#include <cstdint>

namespace game {

// One recharge tier.
class PayDirectVo {
public:
    uint32_t idPay = 0;   // also the tier's row of the "pay" table and the payment's id
    uint32_t nPrice = 0;  // hundredths of the currency unit
    uint32_t nVas = 0;    // gold bought
    uint32_t nAwardVas = 0;
    uint32_t nFirstPayAward = 0;
    uint32_t nBoughtCount = 0;
    uint32_t nAllianceGiftType = 0;  // the "gift" row sent to the alliance
    uint32_t nMaxBuyCount = 0;
    uint32_t nStartTime = 0;
    uint32_t nEndTime = 0;
    uint32_t nGiftCount = 0;

    // One tier as the tier replies carry it.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.n("idPay", vo.idPay).n("nPrice", vo.nPrice).n("nVas", vo.nVas).n("nAwardVas", vo.nAwardVas);
        f.n("nFirstPayAward", vo.nFirstPayAward).n("nBoughtCount", vo.nBoughtCount);
        f.n("nAllianceGiftType", vo.nAllianceGiftType).n("nMaxBuyCount", vo.nMaxBuyCount);
        f.n("nStartTime", vo.nStartTime).n("nEndTime", vo.nEndTime).n("nGiftCount", vo.nGiftCount);
    }
};

}  // namespace game
