#pragma once

#include <cstdint>

#include "game/net/core/UInt64.h"

namespace game {

// One general of the player.
class GeneralsListVo {
public:
    uint32_t sStar = 0;
    uint32_t sLev = 0;
    // One of the states of `GeneralsStaticState`.
    uint32_t sState = 0;
    uint32_t sData1 = 0;     // carried
    uint32_t idWarrior = 0;  // the general type id, the store's key
    UInt64 i64WarriorID;     // the general's own id

    // An entry of the roster frames (5139).
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.s("sStar", vo.sStar).s("sLev", vo.sLev).s("sState", vo.sState).s("sData1", vo.sData1);
        f.n("idWarrior", vo.idWarrior).i64("i64WarriorID", vo.i64WarriorID);
    }
};

}  // namespace game
