#pragma once

#include <cstdint>

namespace game {

// One item line of the training ground's recruitment.
class TavernWarriorInfoVo {
public:
    uint32_t idItemType = 0;
    uint32_t nData1 = 0;
    uint32_t nData2 = 0;
    uint32_t nCount = 0;
};

}  // namespace game
