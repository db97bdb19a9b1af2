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
};

}  // namespace game
