#pragma once

#include <cstdint>
#include <memory>

#include "runtime/events/EventDispatcher.h"

namespace rt {
class Timer;
}

namespace game {

// The game clock. `systemDate` follows the server's time: the device's time
// when the clock is made, standing still until the first 5001 time reply
// sets it, then advanced by the millisecond counter on a 1 ms timer, whose
// every 6000th tick after a synchronisation sends the keep-alive (5001 action
// 1, answered by a new time). Apart from it, "time_up_one_secound" goes out on
// the bus once at least a second of frame time has passed: the countdowns and
// the resource prediction follow frames, so nothing ticks while frames stop.
class HeartBeat {
public:
    // The clock timer's interval in milliseconds.
    static constexpr double INTERVAL_TIME = 1;
    // Clock ticks between two keep-alives.
    static constexpr int32_t HEART_BEAT_TICKS = 6000;

    static HeartBeat& getInstance();
    // A fresh instance (tests): no clock timer, no frame time.
    static void resetForTests();
    ~HeartBeat();

    // Milliseconds since 1970-01-01 UTC: the server's time once it has
    // arrived, before that the device's time of the clock's creation.
    int64_t systemDate() const;
    // Whether a server time has arrived.
    bool synchronised() const { return _synchronised; }
    // Sets the clock to the server's time and restarts its timer and tick count.
    void setSeverTime(int64_t millis);
    // Logout: the clock timer stops, and with it the keep-alive; the clock
    // keeps the time it had until the next server time sets it again.
    void stop();
    // The clock timer runs (from the first server time until `stop`).
    bool running() const;

    // One display frame of `seconds`; the global frame juggler calls it.
    void advanceTime(double seconds);
    // Kept for its callers; the clock does not depend on it.
    void updateResourceOneTime() {}

private:
    class FrameTicker;
    HeartBeat();
    void onClockTick();
    // The counter time not yet added by a tick (readers between two ticks see it at once).
    int64_t pendingMillis() const;

    bool _synchronised = false;
    int64_t _systemDate = 0;
    double _frameTime = 0;
    int32_t _lastCounter = 0;
    int32_t _tickCount = 0;
    std::unique_ptr<rt::Timer> _clock;
    rt::ScopedListener _clockListener;
    std::shared_ptr<FrameTicker> _frameTicker;
};

}  // namespace game
