#pragma once

#include <cstdint>
#include <string>

#include "game/net/core/UInt64.h"

namespace game {

// One member of the player's alliance.
class AllianceMemberListVo {
public:
    uint32_t idUser = 0;
    uint32_t nRank = 0;  // 1 soldier to 5 leader
    UInt64 i64FC;        // fighting capacity
    std::string szName;

    // The member as the member list (5110) carries it.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.n("idUser", vo.idUser).n("nRank", vo.nRank).i64("i64FC", vo.i64FC).sz("szName", vo.szName, 32);
    }
};

}  // namespace game
