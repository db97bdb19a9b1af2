#pragma once

#include <cstdint>

#include "game/net/core/UInt64.h"

namespace game {

// One running timed job. Times are server Unix seconds; "now" is the server
// clock (`HeartBeat::systemDate` / 1000, see `now()`).
class TimeQueueVo {
public:
    static constexpr uint32_t HELP_IMPOSSIBLE = 4294967295u;  // help cannot be asked for this job

    UInt64 id;
    UInt64 targetId;  // the building, research, task or march the job works on
    uint32_t type = 0;
    uint32_t subType = 0;
    uint32_t startTime = 0;
    int32_t endTime = 0;      // before any speed-up
    int32_t speedUpTime = 0;  // seconds taken off by speed-ups and help
    uint32_t playerId = 0;
    uint32_t data1 = 0;
    uint32_t data2 = 0;
    uint32_t data3 = 0;
    uint32_t data4 = 0;

    // 0 help may be asked, at least 1 asked, HELP_IMPOSSIBLE never.
    uint32_t isUseHelp() const { return _isUseHelp; }
    // Stores the value, except that 0 on a job that is no building, research
    // or recovery job becomes HELP_IMPOSSIBLE; so set `type` first.
    void setIsUseHelp(uint32_t value);

    // Seconds left (0 or less: due).
    int64_t remainingTime(int64_t now) const { return int64_t{endTime} - now - speedUpTime; }
    // Seconds done, speed-ups counted as done (progress bars clamp it at 0).
    int64_t elapsedTime(int64_t now) const { return now - int64_t{startTime} + speedUpTime; }
    // The job's full length, 0 when it ends before it starts.
    int64_t totalTime() const {
        return int64_t{endTime} > int64_t{startTime} ? int64_t{endTime} - int64_t{startTime} : 0;
    }
    // Its length less the speed-ups.
    int64_t effectiveLength() const { return int64_t{endTime} - int64_t{startTime} - speedUpTime; }
    // The moment of completion in milliseconds, for a clock-time text.
    int64_t completionMillis() const { return (int64_t{endTime} - speedUpTime) * 1000; }

    // The server clock in whole seconds.
    static int64_t now();

private:
    uint32_t _isUseHelp = 0;
};

}  // namespace game
