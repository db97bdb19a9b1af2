#pragma once

#include <cstdint>

namespace game {

// One reward item of a gift pack or a recharge goal.
class PayGiftVo {
public:
    uint32_t idItemType = 0;
    uint32_t nData1 = 0;
    uint32_t nData2 = 0;
    uint32_t nAmount = 0;

    // One item as the pack and goal replies carry it.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.n("idItemType", vo.idItemType)
            .n("nData1", vo.nData1)
            .n("nData2", vo.nData2)
            .n("nAmount", vo.nAmount);
    }
};

}  // namespace game
