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

    // An alliance as the list (5108) carries it; its 16-bit numbers widen with their sign.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.n("idAlliance", vo.idAlliance).i16("sMemberCount", vo.sMemberCount).i16("sGiftLev", vo.sGiftLev);
        f.i16("sLanguage", vo.sLanguage).i16("sRecuit", vo.sRecuit);
        f.i64("i64TotalKillNumbers", vo.i64TotalKillNumbers).i64("i64TotalCapacity", vo.i64TotalCapacity);
        f.i16("sRequest", vo.sRequest).i16("sIcon", vo.sIcon);
        f.sz("szInitials", vo.szInitials, 8).sz("szAllianceName", vo.szAllianceName, 32);
        f.sz("szLeaderName", vo.szLeaderName, 32).sz("szHeadLine", vo.szHeadLine, 32);
    }
};

}  // namespace game
