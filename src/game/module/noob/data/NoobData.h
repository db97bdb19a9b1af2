#pragma once

#include <cstdint>
#include <optional>

#include "runtime/geom/Point.h"

namespace game {

// The tutorial's state: the current step, the completion flags of its
// branches and the flags the app shell reads and resets; the steps come
// with the tutorial.
class NoobData {
public:
    // The step that waits for the first battle, and the step past the last.
    static constexpr uint32_t FIRST_BATTLE = 512;
    static constexpr uint32_t OVER = 999;
    // The mark that the next start of the home city moves the tutorial to step 514.
    static constexpr uint32_t BACK_TO_CITY = 515;

    // Cleared whenever the tutorial progress is asked for again.
    static inline bool zeroed = false;
    static inline bool inited = false;
    // False until the tutorial has shown its first view.
    static inline bool initUIed = false;

    // The current step.
    static inline uint32_t index = 1;
    // A pending special step: 0 none, FIRST_BATTLE while the tutorial waits
    // for its first battle, BACK_TO_CITY while it waits for the city's next start.
    static inline uint32_t overIndex = 0;
    // The last presentation showed a step; false once the tutorial is over.
    static inline bool isInNoob = true;
    // A tutorial camera move of the home city runs.
    static inline bool moveCamera = false;
    static inline bool aramyCmpl = false;
    static inline bool techCmpl = false;
    static inline bool outCmpl = false;
    static inline bool actiCmpl = false;
    static inline bool resCmpl = false;
    static inline bool motCmpl = false;
    static inline bool fogCmpl = false;
    static inline bool okuCmpl = false;
    static inline bool rclCmpl = false;
    // The country-map position the tutorial leads to, once the server named it.
    static inline std::optional<rt::Point> buildPos;

    // The step to resume from a stored one (the server keeps the step less
    // 1). The first call after `inited` was cleared sets it, adds 1 to a
    // stored step other than 0 and folds steps inside a sequence back to the
    // sequence's start (501 to 510 also set `overIndex` to FIRST_BATTLE);
    // later calls give the stored value plus 1.
    static uint32_t operation(uint32_t stored);
    // True while the current step forbids opening panels or a camera move runs.
    static bool cheakNoPanel();

    // Forgets the progress of the account (logout).
    static void resetStep();
    static void resetForTests() {
        zeroed = inited = initUIed = false;
        isInNoob = true;
        moveCamera = false;
        resetStep();
    }
};

}  // namespace game
