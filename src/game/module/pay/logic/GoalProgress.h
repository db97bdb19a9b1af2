#pragma once

#include <cstdint>
#include <string>

#include "game/data/vo/pay/PayGiftReceiveVo.h"

namespace game {

// How far a cumulative-recharge goal has come, as its card shows it.
class GoalProgress {
public:
    // The fill shows this much at no progress, and this much more at the target.
    static constexpr double FILL_START = 10;
    static constexpr double FILL_SPAN = 260;

    // Recharged over target, at most 1. A goal of target 0 is reached.
    static double ratio(const PayGiftReceiveVo& goal);
    static bool reached(const PayGiftReceiveVo& goal) { return ratio(goal) >= 1; }
    static double fillWidth(double ratio) { return FILL_START + FILL_SPAN * ratio; }
    // The amount still missing in units of the standard currency (taken in
    // cents first, so 10 of 30 leaves 0.2), converted like a price.
    static double remaining(const PayGiftReceiveVo& goal);
    // The card's text: the missing amount (with the end of a timed goal), or
    // the reached word.
    static std::string text(const PayGiftReceiveVo& goal);
};

}  // namespace game
