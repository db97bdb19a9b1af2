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

    // The alliance as the search (5085) carries it.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.n("idAlliance", vo.idAlliance).s("sIcon", vo.sIcon).s("sMemberNumber", vo.sMemberNumber);
        f.s("sRecruit", vo.sRecruit).s("sReqeustState", vo.sReqeustState).n("nGiftLev", vo.nGiftLev);
        f.i64("i64TotalFC", vo.i64TotalFC).i64("i64TotalKillNumbers", vo.i64TotalKillNumbers);
        f.sz("szInittials", vo.szInittials, 8).sz("szLeaderName", vo.szLeaderName, 32);
        f.sz("szName", vo.szName, 32).sz("szHeadLine", vo.szHeadLine, 64);
    }
};

}  // namespace game
