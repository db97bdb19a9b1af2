#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/vo/pay/PayGiftVo.h"

namespace game {

// One gift pack or one cumulative-recharge goal, as its reply carries it.
// Times are seconds of the server clock; prices and amounts hundredths.
class PayGiftReceiveVo {
public:
    // A pack whose start is this is timed from the player's creation.
    static constexpr uint32_t FROM_CREATION = 1;

    uint32_t sAction = 0;
    uint32_t sResult = 0;
    uint32_t idData = 0;        // the pack's or goal's id
    uint32_t nGotCount = 0;     // goal: rewards taken
    uint32_t nMaxGetCount = 0;  // goal: rewards allowed
    uint32_t nStartTime = 0;
    uint32_t nEndTime = 0;  // PAY_DIRECT_LIMIT_NUM: no end; a pack timed from creation: its length
    uint32_t nData1 = 0;    // pack: price; goal: recharged so far
    uint32_t nData2 = 0;    // pack: gold in it; goal: the amount to reach
    uint32_t nData3 = 0;    // pack: its place in the list
    uint32_t sData = 0;
    uint32_t sCount = 0;
    std::vector<std::shared_ptr<PayGiftVo>> stItem;

    // The body behind the action and result header; `sCount` is the list's size.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.n("idData", vo.idData).n("nGotCount", vo.nGotCount).n("nMaxGetCount", vo.nMaxGetCount);
        f.n("nStartTime", vo.nStartTime).n("nEndTime", vo.nEndTime);
        f.n("nData1", vo.nData1).n("nData2", vo.nData2).n("nData3", vo.nData3);
        f.s("sData", vo.sData).list16("stItem", vo.stItem);
    }
};

}  // namespace game
