#include "runtime/anim/DelayedCall.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace rt {

namespace {
constexpr double MIN_DELAY = 0.0001;
}

DelayedCall::DelayedCall(Call call, double delay) {
    reset(std::move(call), delay);
}

DelayedCall& DelayedCall::reset(Call call, double delay) {
    if (!call) throw std::invalid_argument("A delayed call needs a function");
    if (!std::isfinite(delay)) throw std::invalid_argument("A delayed call needs a finite delay");
    _call = std::move(call);
    _totalTime = std::max(delay, MIN_DELAY);
    _currentTime = 0;
    _repeatCount = 1;
    _cancelled = false;
    ++_resets;
    return *this;
}

void DelayedCall::cancel() {
    _cancelled = true;
    _call = nullptr;
    requestRemoval();
}

DelayedCall& DelayedCall::setRepeatCount(int count) {
    if (count < 0) throw std::invalid_argument("DelayedCall repeatCount must be >= 0");
    _repeatCount = count;
    return *this;
}

void DelayedCall::advanceTime(double seconds) {
    double time = seconds;
    // A loop, not recursion: a long step over a short repeating call fires
    // it once per elapsed delay without growing the stack.
    while (_call && time > 0 && std::isfinite(time)) {
        const double previousTime = _currentTime;
        _currentTime = std::min(_currentTime + time, _totalTime);
        if (!(previousTime < _totalTime && _currentTime >= _totalTime)) return;

        if (_repeatCount == 0 || _repeatCount > 1) {
            const uint64_t resets = _resets;
            const Call call = _call;  // the call may reset or cancel this object
            call();
            if (resets != _resets || !_call) return;
            if (_repeatCount > 0) --_repeatCount;
            _currentTime = 0;
            time = previousTime + time - _totalTime;
        } else {
            // Removal first, so the call can reset this object and add it again.
            requestRemoval();
            const Call call = std::move(_call);
            _call = nullptr;
            call();
            return;
        }
    }
}

}  // namespace rt
