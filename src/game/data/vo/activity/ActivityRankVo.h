#pragma once

#include <cstdint>
#include <string>

#include "game/net/core/UInt64.h"

namespace game {

// One line of an activity ranking.
class ActivityRankVo {
public:
    std::string key;  // "type_end" of the ranking period
    uint32_t nServerGroup = 0;
    uint32_t nRank = 0;
    std::string szInitails;
    std::string szName;
    UInt64 idUser;
    UInt64 idPrize;  // the prize of this place
    UInt64 i64Data;  // the points

    // One line as the ranking replies carry it; the key is the reply's.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.i64("idUser", vo.idUser).n("nServerGroup", vo.nServerGroup).n("nRank", vo.nRank);
        f.i64("idPrize", vo.idPrize).i64("i64Data", vo.i64Data);
        f.sz("szInitails", vo.szInitails, 8).sz("szName", vo.szName, 32);
    }
};

}  // namespace game
