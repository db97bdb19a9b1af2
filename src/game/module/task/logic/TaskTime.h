#pragma once

#include <cstdint>
#include <string>

namespace game {

// The task views' clock texts.
class TaskTime {
public:
    // "hh:mm:ss": the whole hours with two digits at least and never wrapped
    // at a day; a count below 0 (a moment already passed) shows as 0.
    static std::string hhmmss(int64_t seconds);
    // Seconds from the server clock's now to a moment in server seconds.
    static int64_t secondsUntil(uint32_t moment);
};

}  // namespace game
