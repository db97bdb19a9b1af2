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

    // The request as the help board (5102) carries it.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.i64("i64HelpID", vo.i64HelpID).n("idUser", vo.idUser).n("nType", vo.nType).n("nData1", vo.nData1);
        f.n("nData2", vo.nData2).s("nTotalNeedCount", vo.nTotalNeedCount);
        f.s("nTotalDidCount", vo.nTotalDidCount).sz("szUserName", vo.szUserName, 32);
    }
};

}  // namespace game
