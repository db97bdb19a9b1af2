#pragma once

namespace game {

// Rules of the daily sign-in.
class DayLoginLogic {
public:
    // The sign-in dialog has opened by itself in this login; false lets it open again.
    static inline bool autoFlag = false;
    // The hot offer has been considered once; for the whole process, not cleared at logout.
    static inline bool isChargeShowed = false;
};

}  // namespace game
