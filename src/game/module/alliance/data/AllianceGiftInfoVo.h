#pragma once

#include <cstdint>

namespace game {

// One alliance gift.
class AllianceGiftInfoVo {
public:
    static constexpr uint32_t STATE_CLOSED = 0;  // not opened yet: counts down to its expiry
    static constexpr uint32_t STATE_OPENED = 1;
    static constexpr uint32_t STATE_EXPIRED = 2;

    int32_t idGift = 0;
    uint32_t sType = 0;
    uint32_t sState = 0;
    uint32_t nGiftData1 = 0;  // the gift's row of the "gift" table
    uint32_t nGiftData2 = 0;
    uint32_t nExpiredTime = 0;
    // Two awards: item row, count, an item value (sub-type 2), a fourth value.
    uint32_t nAwardType1 = 0;
    uint32_t nAwardType1Data1 = 0;
    uint32_t nAwardType1Data2 = 0;
    uint32_t nAwardType1Data3 = 0;
    uint32_t nAwardType1Data4 = 0;
    uint32_t nAwardType2 = 0;
    uint32_t nAwardType2Data1 = 0;
    uint32_t nAwardType2Data2 = 0;
    uint32_t nAwardType2Data3 = 0;
    uint32_t nAwardType2Data4 = 0;
    uint32_t nAwardGiftExp = 0;  // the gift points that opening it gives

    // The gift as the gift list (5103) carries it.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.n("idGift", vo.idGift).s("sType", vo.sType).s("sState", vo.sState).n("nGiftData1", vo.nGiftData1);
        f.n("nGiftData2", vo.nGiftData2).n("nExpiredTime", vo.nExpiredTime).n("nAwardType1", vo.nAwardType1);
        f.n("nAwardType1Data1", vo.nAwardType1Data1).n("nAwardType1Data2", vo.nAwardType1Data2);
        f.n("nAwardType1Data3", vo.nAwardType1Data3).n("nAwardType1Data4", vo.nAwardType1Data4);
        f.n("nAwardType2", vo.nAwardType2).n("nAwardType2Data1", vo.nAwardType2Data1);
        f.n("nAwardType2Data2", vo.nAwardType2Data2).n("nAwardType2Data3", vo.nAwardType2Data3);
        f.n("nAwardType2Data4", vo.nAwardType2Data4).n("nAwardGiftExp", vo.nAwardGiftExp);
    }
};

}  // namespace game
