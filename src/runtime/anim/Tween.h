#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/anim/IAnimatable.h"
#include "runtime/anim/ITweenTarget.h"
#include "runtime/anim/Transition.h"

namespace rt {

// Moves named properties of a target from their values at the start to
// chosen end values over a time, eased by a transition. Start values are
// read when the tween starts, after its delay. The target is held weakly: a
// target that dies ends the tween quietly (no further callbacks). A tween
// without a target (null at creation) just runs its time and callbacks.
// A finished tween asks to leave its juggler (`requestRemoval`); its
// completion callback may `reset` it and add it to a juggler again.
class Tween : public IAnimatable {
public:
    using Callback = std::function<void()>;

    Tween(std::shared_ptr<ITweenTarget> target, double time, Transition transition = {});

    // Makes the tween as new for reuse: new target, time and transition; no
    // properties, callbacks, delay or repeats; not chained.
    Tween& reset(std::shared_ptr<ITweenTarget> target, double time, Transition transition = {});

    // Animates `property` to `endValue`; a second call for the same property
    // changes its end value. A property the target does not have throws.
    Tween& animate(std::string_view property, double endValue);
    Tween& moveTo(double x, double y);
    Tween& scaleTo(double factor);
    Tween& fadeTo(double alpha);

    void advanceTime(double seconds) override;

    std::shared_ptr<ITweenTarget> target() const { return _target.lock(); }
    bool hasTarget(const ITweenTarget* target) const;
    const Transition& transition() const { return _transition; }
    void setTransition(Transition transition) { _transition = std::move(transition); }

    double totalTime() const { return _totalTime; }
    // Seconds into the current cycle; negative while a delay runs.
    double currentTime() const { return _currentTime; }
    // The eased ratio last applied.
    double progress() const { return _progress; }
    bool isComplete() const { return _currentTime >= _totalTime && _repeatCount == 1; }

    double delay() const { return _delay; }
    Tween& setDelay(double seconds);
    // Cycles to run, 0 for ever.
    int repeatCount() const { return _repeatCount; }
    Tween& setRepeatCount(int count);
    double repeatDelay() const { return _repeatDelay; }
    Tween& setRepeatDelay(double seconds);
    // Every other cycle runs backwards.
    bool reverse() const { return _reverse; }
    Tween& setReverse(bool reverse);
    bool roundToInt() const { return _roundToInt; }
    Tween& setRoundToInt(bool round);

    Tween& setOnStart(Callback callback);
    Tween& setOnUpdate(Callback callback);
    Tween& setOnRepeat(Callback callback);
    Tween& setOnComplete(Callback callback);

    // Joins the juggler that held this tween once it has completed there.
    const std::shared_ptr<Tween>& nextTween() const { return _nextTween; }
    Tween& setNextTween(std::shared_ptr<Tween> next);

private:
    struct Property {
        std::string name;
        double endValue;
        double startValue = 0;
        bool started = false;  // start value read (or found missing)
        bool present = false;  // the target had the property at the start
    };

    void applyProgress(ITweenTarget* target);
    // Runs a callback from a copy, as it may reset this tween and replace
    // itself. False when the tween was reset by it, ending this advance.
    bool run(const Callback& callback);

    std::weak_ptr<ITweenTarget> _target;
    const ITweenTarget* _targetKey = nullptr;  // compared only, never called through
    bool _hasTarget = false;
    Transition _transition;
    std::vector<Property> _properties;
    double _totalTime = 0;
    double _currentTime = 0;
    double _progress = 0;
    double _delay = 0;
    double _repeatDelay = 0;
    int _repeatCount = 1;
    int64_t _currentCycle = -1;
    bool _reverse = false;
    bool _roundToInt = false;
    uint64_t _resets = 0;
    Callback _onStart, _onUpdate, _onRepeat, _onComplete;
    std::shared_ptr<Tween> _nextTween;
};

}  // namespace rt
