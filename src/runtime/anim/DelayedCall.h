#pragma once

#include <cstdint>
#include <functional>

#include "runtime/anim/IAnimatable.h"

namespace rt {

// Calls a function once a delay has passed on the juggler that advances it,
// or `repeatCount` times with that delay between calls (0 for ever). After
// its last call, or once cancelled, it leaves its juggler and lets go of the
// function (and what the function holds).
class DelayedCall : public IAnimatable {
public:
    using Call = std::function<void()>;

    // An empty function or a non-finite delay throws.
    DelayedCall(Call call, double delay);

    // Makes it as new: a new function and delay, one call.
    DelayedCall& reset(Call call, double delay);
    // Drops the function and leaves every juggler; nothing is called from now on.
    void cancel();
    bool cancelled() const { return _cancelled; }

    void advanceTime(double seconds) override;

    double totalTime() const { return _totalTime; }
    double currentTime() const { return _currentTime; }
    bool isComplete() const { return _repeatCount == 1 && _currentTime >= _totalTime; }
    int repeatCount() const { return _repeatCount; }
    DelayedCall& setRepeatCount(int count);

private:
    Call _call;
    double _totalTime = 0;
    double _currentTime = 0;
    int _repeatCount = 1;
    bool _cancelled = false;
    uint64_t _resets = 0;
};

}  // namespace rt
