/*
 * Keeps game time as a saturating nanosecond count and a millisecond count derived from it. Both
 * ways of moving forward convert their step to nanoseconds and end in one adder. Wall time comes
 * from the system clock, or from a fixed start plus the virtual milliseconds passed since it was
 * set.
 */
#include "runtime/app/Clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <mutex>
#include <optional>

namespace rt {

namespace {

constexpr int64_t NANOS_PER_MS = 1'000'000;
// Far beyond any frame; keeps the sum clear of overflow.
constexpr int64_t MAX_STEP_NANOS = std::numeric_limits<int64_t>::max() / 4;

struct WallOverride {
    int64_t wallMs = 0;
    int64_t clockMsAtSet = 0;
};

std::mutex& wallMutex() {
    static std::mutex mutex;
    return mutex;
}

std::optional<WallOverride>& wallOverride() {
    static std::optional<WallOverride> value;
    return value;
}

}  // namespace

// A separate load and store, not an atomic add, so two threads advancing at once could lose a
// step. A full counter stays at the maximum instead of wrapping.
void Clock::addNanos(int64_t nanos) {
    if (nanos <= 0) return;
    const int64_t now = _nanos.load(std::memory_order_relaxed);
    const int64_t step = nanos > MAX_STEP_NANOS ? MAX_STEP_NANOS : nanos;
    const int64_t next =
        now > std::numeric_limits<int64_t>::max() - step ? std::numeric_limits<int64_t>::max() : now + step;
    _nanos.store(next, std::memory_order_relaxed);
    _millis.store(next / NANOS_PER_MS, std::memory_order_relaxed);
}

void Clock::advance(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0) return;
    const double nanos = seconds * 1e9;
    // The limit is tested before rounding, as llround has no defined result out of range. A step
    // of 1/60 s adds 16,666,667 ns, so three steps read 50 ms, not 3 * 16 = 48.
    addNanos(nanos >= static_cast<double>(MAX_STEP_NANOS) ? MAX_STEP_NANOS : std::llround(nanos));
}

void Clock::advanceMs(int64_t ms) {
    if (ms <= 0) return;
    addNanos(ms >= MAX_STEP_NANOS / NANOS_PER_MS ? MAX_STEP_NANOS : ms * NANOS_PER_MS);
}

int64_t Clock::wallMillis() {
    {
        std::lock_guard lock(wallMutex());
        // Fixed at 5000 when the clock read 200, this gives 5050 once the clock reads 250.
        if (const auto& fixed = wallOverride()) return fixed->wallMs + (millis() - fixed->clockMsAtSet);
    }
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void Clock::setWallMillisForTests(int64_t millisSince1970) {
    std::lock_guard lock(wallMutex());
    wallOverride() = WallOverride{millisSince1970, millis()};
}

void Clock::resetForTests(int64_t startMs) {
    const int64_t ms = startMs < 0 ? 0 : std::min(startMs, MAX_STEP_NANOS / NANOS_PER_MS);
    _nanos.store(ms * NANOS_PER_MS, std::memory_order_relaxed);
    _millis.store(ms, std::memory_order_relaxed);
    std::lock_guard lock(wallMutex());
    wallOverride().reset();
}

}  // namespace rt
