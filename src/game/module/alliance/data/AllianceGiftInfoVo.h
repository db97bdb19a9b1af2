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
};

}  // namespace game
