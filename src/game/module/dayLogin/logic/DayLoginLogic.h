#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "game/configs/database/vo/ConfigPairs.h"

namespace game {

// Rules of the daily sign-in.
class DayLoginLogic {
public:
    // The sign-in dialog has opened by itself in this login; false lets it open again.
    static inline bool autoFlag = false;
    // The hot offer has been considered once; for the whole process, not cleared at logout.
    static inline bool isChargeShowed = false;

    // The milestone days: the `dayId` of the "signPrizeDay" rows of type 2,
    // ascending; taken once the configuration holds them and kept.
    static const std::vector<uint32_t>& getType2DayLogin();
    static void resetForTests();
    // The prizes of a sign-in day: the "signPrizeDay" rows of the seven-day
    // cycle for the day's place in it (7 for multiples of 7) and the
    // milestone rows of that very day, unless that milestone is claimed, in
    // ascending id, each expanded into its entries.
    static std::vector<CfgItemTypeNum> getCurrentNextDay(uint32_t day);
    // Opens the sign-in dialog, whose closing at tutorial step 28 finishes
    // that step; set by the sign-in dialog. Without it there is no dialog to open.
    static inline std::function<void()> openDialog;

    // The seventh day's reward waits to be claimed.
    static bool claimable();
    // Once the tutorial is over: the sign-in dialog opens by itself, once per
    // login, while the seventh day's reward waits. At tutorial step 28: the
    // dialog opens when there is something to claim, otherwise the step is
    // finished at once. Otherwise nothing.
    static void autoShow();
};

}  // namespace game
