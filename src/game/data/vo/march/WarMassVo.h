#pragma once

#include <cstdint>
#include <string>

#include "game/net/core/UInt64.h"

namespace game {

// One alliance rally as the war room shows it.
struct WarMassVo {
    // Its decimal text keys the rally store.
    UInt64 idRally;
    // The leading city and the city under attack; the low half of
    // `idDefer` is the city id the rally window asks reinforcements of.
    UInt64 idAtker;
    UInt64 idDefer;
    UInt64 idAtkerAlliance;
    UInt64 idDeferAlliance;
    uint32_t sAtkerPosX = 0;
    uint32_t sAtkerPosY = 0;
    uint32_t sDeferPosX = 0;
    uint32_t sDeferPosY = 0;
    // Troops the rally can take, and troops that have joined.
    uint32_t nCanRallyArmyNum = 0;
    uint32_t nHadRallyArmyNum = 0;
    // The gathering time, server seconds.
    uint32_t nStartTime = 0;
    uint32_t nEndTime = 0;
    // 1 while troops may join, 2 once joining is closed.
    uint32_t nState = 0;
    // Open slots of the rally window.
    uint32_t nSlotCount = 0;
    uint32_t nServerGroup = 0;
    std::string szAtkerAllianceInitasc;
    std::string szDeferAllianceInitasc;
    std::string szAtkerName;
    std::string szDeferName;

    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.i64("idRally", vo.idRally).i64("idAtker", vo.idAtker).i64("idDefer", vo.idDefer);
        f.i64("idAtkerAlliance", vo.idAtkerAlliance).i64("idDeferAlliance", vo.idDeferAlliance);
        f.s("sAtkerPosX", vo.sAtkerPosX).s("sAtkerPosY", vo.sAtkerPosY);
        f.s("sDeferPosX", vo.sDeferPosX).s("sDeferPosY", vo.sDeferPosY);
        f.n("nCanRallyArmyNum", vo.nCanRallyArmyNum).n("nHadRallyArmyNum", vo.nHadRallyArmyNum);
        f.n("nStartTime", vo.nStartTime).n("nEndTime", vo.nEndTime).n("nState", vo.nState);
        f.n("nSlotCount", vo.nSlotCount).n("nServerGroup", vo.nServerGroup);
        f.sz("szAtkerAllianceInitasc", vo.szAtkerAllianceInitasc, 8);
        f.sz("szDeferAllianceInitasc", vo.szDeferAllianceInitasc, 8);
        f.sz("szAtkerName", vo.szAtkerName, 32).sz("szDeferName", vo.szDeferName, 32);
    }
};

}  // namespace game
