#pragma once

#include <cstdint>
#include <string>

#include "game/net/core/UInt64.h"

namespace game {

// One line of a ranking.
class RankToplistInfoVo {
public:
    uint32_t idTarget = 0;  // the ranked player or alliance
    uint32_t nRank = 0;     // the place; in an overview line, the ranking it leads
    UInt64 i64Data;         // the value ranked
    std::string szAllianceInitials;
    std::string szName;

    // One line as the ranking replies carry it.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.n("idTarget", vo.idTarget).n("nRank", vo.nRank).i64("i64Data", vo.i64Data);
        f.sz("szAllianceInitials", vo.szAllianceInitials, 8).sz("szName", vo.szName, 32);
    }
};

}  // namespace game
