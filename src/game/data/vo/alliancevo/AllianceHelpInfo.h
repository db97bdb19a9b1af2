#pragma once

#include <cstdint>
#include <string>

#include "game/net/core/UInt64.h"

namespace game {

// One open help request of the alliance.
struct AllianceHelpInfo {
    UInt64 i64HelpID;
    uint32_t idUser = 0;  // the requester's city id
    uint32_t nType = 0;   // 1 building, 2 technology, 3 healing
    uint32_t nData1 = 0;
    uint32_t nData2 = 0;
    uint32_t nTotalNeedCount = 0;
    uint32_t nTotalDidCount = 0;
    std::string szUserName;
};

}  // namespace game
