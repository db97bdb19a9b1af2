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
};

}  // namespace game
