#pragma once

#include <cstdint>
#include <string>

#include "game/net/core/UInt64.h"

namespace game {

// A general of the player executed by another player.
class GraveyardDataVo {
public:
    UInt64 i64WarriorID;
    uint32_t idWarriorType = 0;
    uint32_t idOwner = 0;  // the player who executed it
    uint32_t sWarriorLev = 0;
    uint32_t sWarriorStar = 0;
    uint32_t sOwnerRank = 0;
    uint32_t sOwnerVipLev = 0;
    uint32_t nExecutedTime = 0;
    uint32_t nDeathTime = 0;  // the end of the grave's countdown
    std::string szOwnerName;

    // An entry of the graveyard frames (5121).
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.i64("i64WarriorID", vo.i64WarriorID).n("idWarriorType", vo.idWarriorType).n("idOwner", vo.idOwner);
        f.s("sWarriorLev", vo.sWarriorLev).s("sWarriorStar", vo.sWarriorStar).s("sOwnerRank", vo.sOwnerRank);
        f.s("sOwnerVipLev", vo.sOwnerVipLev)
            .n("nExecutedTime", vo.nExecutedTime)
            .n("nDeathTime", vo.nDeathTime);
        f.sz("szOwnerName", vo.szOwnerName, 32);
    }
};

}  // namespace game
