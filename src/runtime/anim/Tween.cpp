/*
 * Moves a target's properties along an eased time line and reports the stages through callbacks.
 * Time starts at minus the delay and runs up to the total time; a repeat sets it back to minus the
 * repeat delay, so delays and cycles share one counter. `advanceTime` turns that counter into
 * progress, writes the properties and runs the callbacks. A callback may reset the tween, and a
 * reset counter then tells the running step to stop.
 */
#include "runtime/anim/Tween.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace rt {

namespace {

// A tween always takes some time, so its ratio is defined.
constexpr double MIN_TIME = 0.0001;

double checkedSeconds(double seconds, const char* what) {
    if (!std::isfinite(seconds))
        throw std::invalid_argument(std::string("Tween ") + what + " must be finite");
    return seconds;
}

}  // namespace

Tween::Tween(std::shared_ptr<ITweenTarget> target, double time, Transition transition) {
    reset(std::move(target), time, std::move(transition));
}

Tween& Tween::reset(std::shared_ptr<ITweenTarget> target, double time, Transition transition) {
    // Checked first, so a time that is not finite throws before anything changes. Zero and
    // negative times become MIN_TIME, which keeps the division in `advanceTime` defined.
    _totalTime = std::max(MIN_TIME, checkedSeconds(time, "time"));
    _targetKey = target.get();
    // Tells a tween made without a target, which runs on, from one whose target has died, which
    // ends.
    _hasTarget = target != nullptr;
    _target = std::move(target);
    _transition = std::move(transition);
    _properties.clear();
    _currentTime = 0;
    _progress = 0;
    _delay = _repeatDelay = 0;
    _repeatCount = 1;
    _currentCycle = -1;
    _reverse = _roundToInt = false;
    _onStart = _onUpdate = _onRepeat = _onComplete = nullptr;
    _nextTween = nullptr;
    ++_resets;
    return *this;
}

bool Tween::hasTarget(const ITweenTarget* target) const {
    // The expiry check matters because a new object can get the address of a dead target.
    return _hasTarget && target == _targetKey && !_target.expired();
}

Tween& Tween::animate(std::string_view property, double endValue) {
    const auto target = _target.lock();
    if (!target) return *this;  // nothing to move; a dead target ends the tween anyway
    for (auto& p : _properties) {
        if (p.name == property) {
            p.endValue = endValue;
            return *this;
        }
    }
    double probe = 0;
    if (!target->getTweenProperty(property, probe))
        throw std::invalid_argument("Invalid tween property: " + std::string(property));
    _properties.push_back(Property{std::string(property), endValue});
    return *this;
}

Tween& Tween::moveTo(double x, double y) {
    return animate("x", x).animate("y", y);
}
Tween& Tween::scaleTo(double factor) {
    return animate("scaleX", factor).animate("scaleY", factor);
}
Tween& Tween::fadeTo(double alpha) {
    return animate("alpha", alpha);
}

Tween& Tween::setDelay(double seconds) {
    checkedSeconds(seconds, "delay");
    // Takes the old delay back before applying the new one: on a fresh tween, 2 gives a current
    // time of -2, and a following 3 gives -2 + 2 - 3 = -3, not -5.
    _currentTime = _currentTime + _delay - seconds;
    _delay = seconds;
    return *this;
}

Tween& Tween::setRepeatCount(int count) {
    if (count < 0) throw std::invalid_argument("Tween repeatCount must be >= 0");
    // Counted down as cycles end, so the getter reports the cycles left.
    _repeatCount = count;
    return *this;
}

Tween& Tween::setRepeatDelay(double seconds) {
    _repeatDelay = checkedSeconds(seconds, "repeatDelay");
    return *this;
}

Tween& Tween::setReverse(bool reverse) {
    _reverse = reverse;
    return *this;
}

Tween& Tween::setRoundToInt(bool round) {
    _roundToInt = round;
    return *this;
}

Tween& Tween::setOnStart(Callback callback) {
    _onStart = std::move(callback);
    return *this;
}
Tween& Tween::setOnUpdate(Callback callback) {
    _onUpdate = std::move(callback);
    return *this;
}
Tween& Tween::setOnRepeat(Callback callback) {
    _onRepeat = std::move(callback);
    return *this;
}
Tween& Tween::setOnComplete(Callback callback) {
    _onComplete = std::move(callback);
    return *this;
}

Tween& Tween::setNextTween(std::shared_ptr<Tween> next) {
    _nextTween = std::move(next);
    return *this;
}

bool Tween::run(const Callback& callback) {
    if (!callback) return true;
    const uint64_t resets = _resets;
    const Callback copy = callback;
    copy();
    return resets == _resets;
}

void Tween::applyProgress(ITweenTarget* target) {
    if (!target) return;
    // By index: a setter may call back into this tween.
    for (size_t i = 0; i < _properties.size(); ++i) {
        Property& p = _properties[i];
        if (!p.started) {
            // Read once, so repeats start from the same value; a property found missing is skipped
            // until `reset`.
            p.started = true;
            p.present = target->getTweenProperty(p.name, p.startValue);
        }
        if (!p.present) continue;
        double value = p.startValue + _progress * (p.endValue - p.startValue);
        // Halves go up: from 10 to 20 at progress 0.25 gives 12.5, written as 13, while -2.5
        // becomes -2.
        if (_roundToInt) value = std::floor(value + 0.5);
        target->setTweenProperty(p.name, value);
    }
}

void Tween::advanceTime(double seconds) {
    double time = seconds;
    // One pass per cycle the step reaches into; a loop, not recursion, so a
    // long step over a short repeating tween cannot exhaust the stack.
    while (time > 0 && std::isfinite(time)) {
        if (_repeatCount == 1 && _currentTime == _totalTime) return;

        // The strong pointer keeps the target alive through this pass, callbacks included.
        const std::shared_ptr<ITweenTarget> target = _target.lock();
        if (_hasTarget && !target) {
            // The tween is not complete at this point, so `Juggler::compact` drops it without
            // bringing in its next tween.
            requestRemoval();
            return;
        }

        const double previousTime = _currentTime;
        const double restTime = _totalTime - _currentTime;
        // With a total of 1, three cycles and no repeat delay, a step of 2.5 ends the first cycle
        // with 1.5 left, the second with 0.5 left, and leaves the third at 0.5.
        const double carryOver = time > restTime ? time - restTime : 0.0;

        _currentTime += time;
        if (_currentTime <= 0) return;  // still in the delay
        if (_currentTime > _totalTime) _currentTime = _totalTime;

        if (_currentCycle < 0 && previousTime <= 0 && _currentTime > 0) {
            ++_currentCycle;
            // Runs before the start values are read, so the callback can still place the target.
            if (!run(_onStart)) return;
        }

        const double ratio = _currentTime / _totalTime;
        // Cycles count from 0, so the second, fourth and so on run backwards: a ratio of 0.25 is
        // eased as 0.75.
        const bool reversed = _reverse && (_currentCycle % 2 == 1);
        _progress = reversed ? _transition(1.0 - ratio) : _transition(ratio);
        applyProgress(target.get());

        if (!run(_onUpdate)) return;

        if (previousTime < _totalTime && _currentTime >= _totalTime) {
            if (_repeatCount == 0 || _repeatCount > 1) {
                _currentTime = -_repeatDelay;
                ++_currentCycle;
                if (_repeatCount > 1) --_repeatCount;
                if (!run(_onRepeat)) return;
            } else {
                // Asked before the callback, so that the callback can reset
                // the tween and add it to a juggler again.
                requestRemoval();
                run(_onComplete);
                return;
            }
        }
        time = carryOver;
    }
}

}  // namespace rt
