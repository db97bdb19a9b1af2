#pragma once

#include <cstdint>
#include <vector>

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
};

}  // namespace game
