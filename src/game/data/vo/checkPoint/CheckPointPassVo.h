#pragma once

#include <cstdint>

namespace game {

// The player's state on one campaign stage.
struct CheckPointPassVo {
    // Chapter times 1000 plus the stage's number in it; the store's key.
    uint32_t nPassID = 0;
    // Server seconds of the last battle on the stage.
    uint32_t nLastFightDate = 0;
    // Battles fought on it this period, against the stage's attack limit.
    uint32_t nFightCount = 0;
    // 1 once passed, and 1 once its first-pass award is taken.
    uint32_t sPassed = 0;
    uint32_t sGotFirstPassAward = 0;

    // One stage as the stage replies carry it.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.n("nPassID", vo.nPassID).n("nLastFightDate", vo.nLastFightDate).n("nFightCount", vo.nFightCount);
        f.s("sPassed", vo.sPassed).s("sGotFirstPassAward", vo.sGotFirstPassAward);
    }
};

}  // namespace game
