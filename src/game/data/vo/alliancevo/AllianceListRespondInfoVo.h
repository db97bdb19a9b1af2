#pragma once

#include <cstdint>
#include <string>

#include "game/net/core/UInt64.h"

namespace game {

// One alliance of the list offered for joining.
class AllianceListRespondInfoVo {
public:
    int32_t idAlliance = 0;
    int32_t sMemberCount = 0;
    int32_t sGiftLev = 0;  // the alliance gift level, which sets the member cap
    int32_t sLanguage = 0;
    int32_t sRecuit = 0;  // 0: takes players at once; else joining needs an accepted application
    UInt64 i64TotalKillNumbers;
    UInt64 i64TotalCapacity;
    int32_t sRequest = 0;  // 1: the player has an application pending with it
    int32_t sIcon = 0;
    std::string szInitials;
    std::string szAllianceName;
    std::string szLeaderName;
    std::string szHeadLine;
};

}  // namespace game
