/*
 * Reads the server clock in whole seconds and starts a time bar part-way through a span of it.
 */
#include "game/customUI/progress/ServerCountdown.h"

#include <algorithm>

#include "game/customUI/progress/ProgressTime.h"
#include "game/data/HeartBeat.h"

namespace game {

uint32_t serverNowSeconds() {
    return uint32_t(std::max<int64_t>(0, HeartBeat::getInstance().systemDate() / 1000));
}

bool startServerCountdown(ProgressTime& bar, uint32_t start, uint32_t end) {
    const uint32_t now = serverNowSeconds();
    if (end <= start || now >= end) return false;
    bar.setIsLastLine(true);
    bar.setTotalTime(end - start);
    bar.start();
    // Start 100, end 160 and now 130 give a total of 60 with 30 passed; a start still ahead counts
    // as 0 passed.
    bar.setTimePass(std::max<int64_t>(0, int64_t(now) - int64_t(start)));
    return true;
}

}  // namespace game
