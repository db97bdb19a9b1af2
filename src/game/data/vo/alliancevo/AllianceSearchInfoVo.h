#pragma once

#include <cstdint>
#include <string>

#include "game/net/core/UInt64.h"

namespace game {

// One alliance found by name.
class AllianceSearchInfoVo {
public:
    uint32_t idAlliance = 0;
    uint32_t sIcon = 0;
    uint32_t sMemberNumber = 0;
    uint32_t sRecruit = 0;       // as `sRecuit` of the join list
    uint32_t sReqeustState = 0;  // as `sRequest` of the join list
    uint32_t nGiftLev = 0;
    UInt64 i64TotalFC;
    UInt64 i64TotalKillNumbers;
    std::string szInittials;
    std::string szLeaderName;
    std::string szName;
    std::string szHeadLine;
};

}  // namespace game
