#pragma once

#include <cstdint>
#include <memory>

#include "runtime/events/EventDispatcher.h"

namespace rt {

// An interval timer on the virtual clock (`Clock`). It never fires by itself:
// `Timer::fireDue()`, called by the app loop after it advances the clock (and
// by tests), fires every tick that has come due, across all timers in time
// order. When the clock jumped, a timer fires once per elapsed interval, in
// order, so counting ticks counts time. Timers live on the UI thread.
class Timer : public EventDispatcher {
public:
    static constexpr const char* TIMER = "timer";
    static constexpr const char* TIMER_COMPLETE = "timerComplete";

    // `delayMs` between ticks (below 1 ms counts as 1 ms); `repeatCount`
    // ticks before "timerComplete", 0 for ever. Negative or non-finite values throw.
    explicit Timer(double delayMs, int repeatCount = 0);
    ~Timer() override;

    double delay() const { return _delayMs; }
    // While running, the next tick comes one new delay from now; the count is kept.
    void setDelay(double delayMs);
    int repeatCount() const { return _repeatCount; }
    // A count at or below the ticks already fired stops a running timer.
    void setRepeatCount(int repeatCount);
    int currentCount() const { return _currentCount; }
    bool running() const { return _running; }

    // Starts counting one delay from now; does nothing while running.
    void start();
    // Stops; the count is kept.
    void stop();
    // Stops and sets the count back to 0.
    void reset();

    // Fires every due tick of every running timer, earliest first (timers
    // due at the same time in the order they were started). A listener may
    // start, stop or destroy timers; a timer started here first comes due
    // one delay after the current clock time. Nested calls do nothing.
    static void fireDue();

private:
    void schedule(int64_t dueNanos);
    void unschedule();
    void tick();

    double _delayMs;
    int64_t _intervalNanos;
    int _repeatCount;
    int _currentCount = 0;
    bool _running = false;
    int64_t _dueNanos = 0;
    uint64_t _order = 0;
    // Expires with the timer, so a tick can tell that a listener destroyed it.
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

}  // namespace rt
