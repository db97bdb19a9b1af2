#pragma once

#include <cstdint>

namespace game {

// One free-gold goal.
class FreeGoldVo {
public:
    static constexpr uint32_t STATE_TAKEN = 2;  // the reward has been taken

    uint32_t sType = 0;  // the goal; its texts are the language's by this number
    uint32_t sState = 0;
    uint32_t nProcess = 0;
    uint32_t nGoal = 0;  // the progress needed to claim
    uint32_t idItemType = 0;
    uint32_t nData1 = 0;
    uint32_t nData2 = 0;
    uint32_t nCount = 0;

    // One goal as the free-gold replies carry it.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.s("sType", vo.sType).s("sState", vo.sState).n("nProcess", vo.nProcess).n("nGoal", vo.nGoal);
        f.n("idItemType", vo.idItemType).n("nData1", vo.nData1).n("nData2", vo.nData2).n("nCount", vo.nCount);
    }
};

}  // namespace game
