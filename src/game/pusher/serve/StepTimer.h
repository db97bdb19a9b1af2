#pragma once

#include <functional>
#include <memory>

#include "runtime/app/Timer.h"

namespace game {

// A timer of the update pipeline on the virtual clock: `start` (re)arms it
// to call `onTick` after `delayMs`, every `delayMs` when repeating; `stop`
// cancels it. Destroying it cancels it too.
class StepTimer {
public:
    void start(double delayMs, std::function<void()> onTick, bool repeat = false);
    void stop();
    bool running() const { return _timer && _timer->running(); }

private:
    std::unique_ptr<rt::Timer> _timer;
    rt::ScopedListener _listener;
};

}  // namespace game
