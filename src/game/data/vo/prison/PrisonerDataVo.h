#pragma once

#include <cstdint>
#include <string>

#include "game/net/core/UInt64.h"

namespace game {

// A general of another player held captive.
class PrisonerDataVo {
public:
    // A state the own prison never keeps.
    static constexpr uint32_t STATE_GONE = 2;
    // Held in the prison; a prisoner still on its way there counts for the
    // prison flag but is not listed.
    static constexpr uint32_t STATE_IN_PRISON = 4;

    UInt64 i64PrisonerID;
    uint32_t idPrisonerType = 0;
    uint32_t idOwner = 0;  // the player who owns the general
    uint32_t sExecute = 0;
    uint32_t sState = 0;
    uint32_t sPrisonerLev = 0;
    uint32_t sStar = 0;
    uint32_t nStartRelease = 0;
    uint32_t nReleaseTime = 0;
    uint32_t nStartExecute = 0;
    uint32_t nExecuteTime = 0;  // 0 when no execution runs
    std::string szUserName;     // the owner's name

    // An entry of the prison frames (5120).
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.i64("i64PrisonerID", vo.i64PrisonerID)
            .n("idPrisonerType", vo.idPrisonerType)
            .n("idOwner", vo.idOwner);
        f.s("sExecute", vo.sExecute)
            .s("sState", vo.sState)
            .s("sPrisonerLev", vo.sPrisonerLev)
            .s("sStar", vo.sStar);
        f.n("nStartRelease", vo.nStartRelease).n("nReleaseTime", vo.nReleaseTime);
        f.n("nStartExecute", vo.nStartExecute).n("nExecuteTime", vo.nExecuteTime);
        f.sz("szUserName", vo.szUserName, 32);
    }
};

}  // namespace game
