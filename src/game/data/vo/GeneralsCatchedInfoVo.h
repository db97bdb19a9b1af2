#pragma once

#include <cstdint>
#include <string>

namespace game {

// A general held captive by another player.
class GeneralsCatchedInfoVo {
public:
    uint32_t idCaptor = 0;  // carried
    uint32_t nServerGoup = 0;
    // The map position of the captor's city; signed on the wire and here.
    int16_t sPosX = 0;
    int16_t sPosY = 0;
    uint32_t nMoneyReward = 0;
    uint32_t nStartExcuteTime = 0;
    uint32_t nExcuteTime = 0;
    uint32_t nStartReleaseTime = 0;
    uint32_t nReleaseTime = 0;
    std::string szAllianceInitials;
    std::string szCaptorName;
};

}  // namespace game
