#pragma once

#include <cstdint>

namespace game {

// The state of one named cool-down.
struct CoolDownVo {
    // True from registration until the first use, which always passes.
    bool isFrist = true;
    // The millisecond counter at the last use that passed.
    int32_t nearTimer = 0;
    // Milliseconds that must pass after a use before the next one passes.
    int32_t delay = 1000;
};

}  // namespace game
