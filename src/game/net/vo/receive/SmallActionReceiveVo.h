#pragma once

#include <cstdint>
#include <vector>

#include "game/net/vo/ReceiveVo.h"

namespace game {

// Reply record of 5008 (`SMALL_ACTION`): an action code and its 32-bit parameters.
class SmallActionReceiveVo : public ReceiveVo {
public:
    SmallActionReceiveVo();

    uint32_t sAction = 0;
    uint32_t sResult = 0;
    uint32_t nParamNumber = 0;
    std::vector<uint32_t> nParam;
};

}  // namespace game
