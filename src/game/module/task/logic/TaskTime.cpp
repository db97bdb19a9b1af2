/*
 * Turns seconds into clock text and measures the seconds left to a server moment.
 */
#include "game/module/task/logic/TaskTime.h"

#include <algorithm>

#include "game/data/HeartBeat.h"

namespace game {

namespace {

std::string twoDigits(int64_t value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

}  // namespace

// 3725 gives "01:02:05", 360000 gives "100:00:00".
std::string TaskTime::hhmmss(int64_t seconds) {
    seconds = std::max<int64_t>(0, seconds);
    return twoDigits(seconds / 3600) + ":" + twoDigits(seconds % 3600 / 60) + ":" + twoDigits(seconds % 60);
}

// Widened before subtracting, so a past moment comes out negative.
int64_t TaskTime::secondsUntil(uint32_t moment) {
    return int64_t{moment} - HeartBeat::getInstance().systemDate() / 1000;
}

}  // namespace game
