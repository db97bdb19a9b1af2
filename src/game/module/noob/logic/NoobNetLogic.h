#pragma once

#include <cstdint>
#include <memory>

#include "runtime/app/Timer.h"

namespace game {

class UserTmpDataReceiveVo;

// The tutorial's progress on the server: the record it keeps for the client
// under NOOB_TMP_DATA_ID (message 5007), asked once per login and saved at
// every step that is not skipped.
class NoobNetLogic {
public:
    static constexpr uint32_t NOOB_TMP_DATA_ID = 10001;
    static constexpr uint32_t NOOB_VALUE_COUNT = 8;
    // An unanswered save lets the player act again after this long.
    static constexpr int64_t SAVE_TIMEOUT_MS = 10000;

    // Reads the progress (5007 action 1, no values).
    static void askNoobStep();
    // Saves `step` as the progress (5007 action 3): the step less 1 (0 for
    // 0), the six completion flags and the bit set of the last three (1, 2,
    // 4); the tutorial's input is masked until the answer or the time-out.
    static void setNoobStep(uint32_t step);
    // The server's answer for the record (ask or save): the step and flags
    // it holds are applied and presented. A refusal keeps the step and the
    // flags last stored, takes the mask down, shows the error and presents
    // the kept step again.
    static void applyProgress(const UserTmpDataReceiveVo& answer);
    // A save is waiting for its answer.
    static bool saving() { return _saveTimer != nullptr; }
    // Forgets a save under way (logout).
    static void reset();

private:
    static void saveTimedOut();
    static void stopSaveTimer();

    // Its listener goes with it.
    static inline std::unique_ptr<rt::Timer> _saveTimer;
};

}  // namespace game
