/*
 * Runs timers from one shared list that has to be polled through fireDue. start computes a due
 * time and enters the timer; fireDue repeatedly picks the earliest due one and calls its tick,
 * which counts, moves the due time on or stops, then dispatches. The list holds raw pointers, so
 * the destructor must take the timer out.
 */
#include "runtime/app/Timer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "runtime/app/Clock.h"

namespace rt {

namespace {

constexpr double NANOS_PER_MS = 1e6;
// A delay beyond this (about 292 years / 4) cannot come due; it keeps sums clear of overflow.
constexpr int64_t MAX_INTERVAL_NANOS = std::numeric_limits<int64_t>::max() / 4;

struct Schedule {
    std::vector<Timer*> running;
    uint64_t nextOrder = 0;
    bool firing = false;
    std::optional<std::thread::id> uiThread;
};

// Never destroyed, so a timer that outlives static destruction still unschedules safely.
Schedule& timerSchedule() {
    static auto* value = new Schedule();
    return *value;
}

// Timers belong to the thread that first uses them; any other thread is refused.
void checkUiThread(const char* operation) {
    auto& s = timerSchedule();
    const auto self = std::this_thread::get_id();
    if (!s.uiThread) s.uiThread = self;
    if (*s.uiThread != self)
        throw std::logic_error(std::string("Timer::") + operation + " called off the UI thread");
}

double checkedDelay(double delayMs) {
    if (!std::isfinite(delayMs) || delayMs < 0)
        throw std::invalid_argument("Timer delay must be a finite number of milliseconds >= 0");
    return delayMs;
}

int checkedRepeatCount(int repeatCount) {
    if (repeatCount < 0) throw std::invalid_argument("Timer repeatCount must be >= 0");
    return repeatCount;
}

int64_t intervalNanos(double delayMs) {
    // The floor of 1 ms keeps every interval above zero; with a zero interval the due time would
    // never pass now and fireDue would not end. A delay of 0 gives 1,000,000 ns, 2.5 gives
    // 2,500,000.
    const double nanos = std::max(delayMs, 1.0) * NANOS_PER_MS;
    return nanos >= static_cast<double>(MAX_INTERVAL_NANOS) ? MAX_INTERVAL_NANOS : std::llround(nanos);
}

// b must not be negative, or the subtraction itself would overflow; intervals meet this.
int64_t saturatingAdd(int64_t a, int64_t b) {
    return a > std::numeric_limits<int64_t>::max() - b ? std::numeric_limits<int64_t>::max() : a + b;
}

}  // namespace

Timer::Timer(double delayMs, int repeatCount)
    : _delayMs(checkedDelay(delayMs)),
      _intervalNanos(intervalNanos(_delayMs)),
      _repeatCount(checkedRepeatCount(repeatCount)) {}

Timer::~Timer() {
    unschedule();
}

void Timer::setDelay(double delayMs) {
    _delayMs = checkedDelay(delayMs);
    _intervalNanos = intervalNanos(_delayMs);
    // A running timer waits the whole new delay from now: changed to 50 ms when 60 of its 100 ms
    // have passed, it comes due at 110.
    if (_running) schedule(saturatingAdd(Clock::nanos(), _intervalNanos));
}

void Timer::setRepeatCount(int repeatCount) {
    _repeatCount = checkedRepeatCount(repeatCount);
    // A repeat count of 0 means no limit. Stopping here dispatches no TIMER_COMPLETE.
    if (_running && _repeatCount != 0 && _currentCount >= _repeatCount) stop();
}

void Timer::start() {
    checkUiThread("start");
    if (_running) return;
    _running = true;
    // Breaks ties between equal due times: the timer started first ticks first.
    _order = timerSchedule().nextOrder++;
    schedule(saturatingAdd(Clock::nanos(), _intervalNanos));
}

void Timer::stop() {
    _running = false;
    unschedule();
}

void Timer::reset() {
    stop();
    _currentCount = 0;
}

void Timer::schedule(int64_t dueNanos) {
    _dueNanos = dueNanos;
    auto& running = timerSchedule().running;
    if (std::find(running.begin(), running.end(), this) == running.end()) running.push_back(this);
}

void Timer::unschedule() {
    auto& running = timerSchedule().running;
    running.erase(std::remove(running.begin(), running.end(), this), running.end());
}

// The stop or the next due time is settled before the dispatch, so a listener's own stop, start or
// setDelay is not overwritten afterwards.
void Timer::tick() {
    ++_currentCount;
    const bool complete = _repeatCount != 0 && _currentCount >= _repeatCount;
    if (complete)
        stop();
    else
        _dueNanos = saturatingAdd(_dueNanos, _intervalNanos);

    // A listener may destroy this timer, so the check after the dispatch asks a local weak_ptr and
    // touches no member.
    const std::weak_ptr<int> life = _life;
    dispatchEventWith(TIMER);
    if (complete && !life.expired()) dispatchEventWith(TIMER_COMPLETE);
}

void Timer::fireDue() {
    checkUiThread("fireDue");
    auto& s = timerSchedule();
    if (s.firing) return;
    s.firing = true;
    // Clears the flag even when a listener throws; otherwise every later fireDue would return at
    // once.
    struct Done {
        Schedule& s;
        ~Done() { s.firing = false; }
    } done{s};

    // Read once, so missed ticks are caught up to a fixed moment: a 10 ms timer started at 0 and
    // polled at 35 ticks for 10, 20 and 30, then waits for 40.
    const int64_t now = Clock::nanos();
    for (;;) {
        // Listeners change the set of running timers, so look afresh for every tick.
        Timer* next = nullptr;
        for (Timer* timer : s.running) {
            if (timer->_dueNanos > now) continue;
            if (!next || timer->_dueNanos < next->_dueNanos ||
                (timer->_dueNanos == next->_dueNanos && timer->_order < next->_order))
                next = timer;
        }
        if (!next) return;
        next->tick();
    }
}

}  // namespace rt
