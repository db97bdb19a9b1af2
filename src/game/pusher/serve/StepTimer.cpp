#include "game/pusher/serve/StepTimer.h"

namespace game {

void StepTimer::start(double delayMs, std::function<void()> onTick, bool repeat) {
    stop();
    _timer = std::make_unique<rt::Timer>(delayMs, repeat ? 0 : 1);
    _listener = _timer->addEventListener(rt::Timer::TIMER, [onTick = std::move(onTick)](rt::Event&) {
        // A copy: the tick may restart or destroy this timer.
        std::function<void()> tick = onTick;
        tick();
    });
    _timer->start();
}

void StepTimer::stop() {
    _listener.reset();
    if (_timer) _timer->stop();
    _timer.reset();
}

}  // namespace game
