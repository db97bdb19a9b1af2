#pragma once

#include <atomic>
#include <cstdint>

namespace rt {

// The process clock. Game time is virtual in every build: the app loop moves
// it on by each frame's measured elapsed time and tests move it in fixed
// steps, so nothing reads the wall clock for game time and no test sleeps.
// Advanced on the UI thread only; `millis()` may be read from any thread.
class Clock {
public:
    // Moves the clock forward. The clock never runs back: negative and
    // non-finite steps are ignored.
    static void advance(double seconds);
    static void advanceMs(int64_t ms);

    // Whole milliseconds since start.
    static int64_t millis() { return _millis.load(std::memory_order_relaxed); }
    // Nanoseconds since start, the resolution timers are scheduled in.
    static int64_t nanos() { return _nanos.load(std::memory_order_relaxed); }

    // The wall-clock "now" in milliseconds since 1970, for dates: the system
    // clock, or the value fixed by `setWallMillisForTests`, which then moves
    // on with the virtual clock.
    static int64_t wallMillis();
    static void setWallMillisForTests(int64_t millisSince1970);

    // Back to `startMs` since start and to the system wall clock. Running
    // timers keep their due times.
    static void resetForTests(int64_t startMs = 0);

private:
    static void addNanos(int64_t nanos);

    static inline std::atomic<int64_t> _nanos{0};
    static inline std::atomic<int64_t> _millis{0};
};

// The millisecond counter: whole milliseconds since start as a signed 32-bit
// value, which wraps after about 24.8 days as the counter it stands in for
// does. Read very often, so it is one relaxed load.
inline int32_t getTimer() {
    return static_cast<int32_t>(Clock::millis());
}

}  // namespace rt
