#pragma once

#include <cstdint>
#include <memory>

#include "game/net/core/UInt64.h"

namespace game {

class TimeQueueVo;

// Rules over the running jobs of `TimeQueueData`: look-up and removal by id,
// the kind of speed-up a job offers and the free finish of building jobs.
class TimeQueueLogic {
public:
    // Minutes before its end from which a building job finishes free, unless
    // the VIP level grants its own allowance.
    static constexpr uint32_t FREE_TIME = 6;

    static std::shared_ptr<TimeQueueVo> getTimeItem(const UInt64& id);
    // Removes the first job with the id; nothing when there is none.
    static void removeTimeItem(const UInt64& id);
    // The `SpeedupType` a job of the queue type offers with `time` seconds
    // left, `isHelp` telling whether help was asked already: a building job
    // within the free allowance finishes free; a building, research or
    // recovery job whose help was not asked offers alliance help to a member
    // of an alliance; everything else is sped up with items.
    static uint32_t getQueueSpeedupType(uint32_t queueType, int64_t time, bool isHelp);
    // The free allowance of building jobs in seconds: FREE_TIME minutes, or
    // while VIP is active the minutes of the VIP level.
    static uint32_t getFreeTimeSec();
};

}  // namespace game
