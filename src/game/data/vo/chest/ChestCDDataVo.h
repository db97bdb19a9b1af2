#pragma once

#include <cstdint>

namespace game {

// One entry of a chest's content.
class ChestCDDataVo {
public:
    uint32_t idItemType = 0;
    uint32_t nItemData1 = 0;  // shown after the item's name for items of sub-type 2
    uint32_t nItemData2 = 0;
    uint32_t nItemAmount = 0;

    // One entry as the chest replies carry it and the requests send it.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.n("idItemType", vo.idItemType).n("nItemData1", vo.nItemData1);
        f.n("nItemData2", vo.nItemData2).n("nItemAmount", vo.nItemAmount);
    }
};

}  // namespace game
