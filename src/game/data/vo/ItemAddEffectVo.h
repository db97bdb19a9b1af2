#pragma once

#include <cstdint>

namespace game {

// One active item effect (a buff granted by an item).
class ItemAddEffectVo {
public:
    uint32_t nItemType = 0;
    uint32_t nItemData1 = 0;  // the value in hundredths of a percent
    uint32_t nItemData2 = 0;  // carried
    uint32_t nStartTime = 0;
    uint32_t nEndTime = 0;
};

}  // namespace game
