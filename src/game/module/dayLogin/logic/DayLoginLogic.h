#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/configs/database/vo/ConfigPairs.h"
#include "game/configs/database/vo/SignPrizeDayCfgVo.h"

namespace game {

// Rules of the daily sign-in.
class DayLoginLogic {
public:
    // The two kinds of "signPrizeDay" rows.
    static constexpr uint32_t CONTINUE_LOGIN = 1;
    static constexpr uint32_t ONCE_LOGIN = 2;

    // The sign-in dialog has opened by itself in this login; false lets it open again.
    static inline bool autoFlag = false;
    // The hot offer has been considered once; for the whole process, not cleared at logout.
    static inline bool isChargeShowed = false;

    // The "signPrizeDay" rows of that kind, by `dayId` ascending.
    static std::vector<std::shared_ptr<const SignPrizeDayCfgVo>> getDayLoginVec(
        uint32_t type = CONTINUE_LOGIN);
    // The milestone days: the `dayId` of the "signPrizeDay" rows of type 2,
    // ascending; taken once the configuration holds them and kept.
    static const std::vector<uint32_t>& getType2DayLogin();
    static void resetForTests();
    // The ids of the rows a sign-in day gives, ascending: the cycle row of
    // the day's place in the cycle (7 for multiples of 7) and the milestone
    // rows of that very day, unless that milestone is claimed.
    static std::vector<uint32_t> getDayAward(uint32_t day);
    // The prizes of those rows, row by row, each expanded into its entries.
    static std::vector<CfgItemTypeNum> getCurrentNextDay(uint32_t day);
    // Opens the sign-in dialog, whose closing at tutorial step 28 finishes
    // that step; set where the feature registers. Without it there is no dialog to open.
    static inline std::function<void()> openDialog;

    // Today's cycle reward waits to be claimed.
    static bool claimable();
    // Once the tutorial is over: the sign-in dialog opens by itself, once per
    // login, while today's cycle reward waits. At tutorial step 28: the
    // dialog opens when there is something to claim, otherwise the step is
    // finished at once. Otherwise nothing.
    static void autoShow();
};

}  // namespace game
