#pragma once

#include <cstdint>
#include <string>

namespace game {

// A general held captive by another player; the hero (5095) and general
// (5138) replies carry it for a captured hero or general: who holds it,
// where, the bounty and the two countdowns.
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

    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.n("idCaptor", vo.idCaptor)
            .n("nServerGoup", vo.nServerGoup)
            .s("sPosX", vo.sPosX)
            .s("sPosY", vo.sPosY);
        f.n("nMoneyReward", vo.nMoneyReward).n("nStartExcuteTime", vo.nStartExcuteTime);
        f.n("nExcuteTime", vo.nExcuteTime).n("nStartReleaseTime", vo.nStartReleaseTime);
        f.n("nReleaseTime", vo.nReleaseTime).sz("szAllianceInitials", vo.szAllianceInitials, 8);
        f.sz("szCaptorName", vo.szCaptorName, 32);
    }
};

}  // namespace game
