/*
 * Derives server time from the last value received plus the local counter's advance since then, so
 * nothing has to tick between syncs.
 */
#include "game/module/heartBeat/HeartBeat.h"

#include "game/core/SystemInitNetLogic.h"
#include "runtime/app/Clock.h"
#include "runtime/app/Timer.h"

namespace game {

namespace {

std::unique_ptr<HeartBeat>& slot() {
    static std::unique_ptr<HeartBeat> instance;
    return instance;
}

}  // namespace

HeartBeat& HeartBeat::getInstance() {
    auto& instance = slot();
    if (!instance) instance.reset(new HeartBeat());
    return *instance;
}

void HeartBeat::resetForTests() {
    slot().reset();
}

int64_t HeartBeat::systemDate() const {
    if (!_set) return 0;
    // Synced to 1,000,000 at counter 5,000, a call at counter 7,500 gives 1,002,500.
    return _serverMillis + (rt::Clock::millis() - _setAtCounter);
}

void HeartBeat::setSeverTime(int64_t millis) {
    _set = true;
    _serverMillis = millis;
    _setAtCounter = rt::Clock::millis();
    // Every sync discards the running timer, so the next request falls 6000 ms after the latest
    // sync.
    if (_keepAlive) _keepAlive->stop();
    _keepAlive = std::make_unique<rt::Timer>(KEEP_ALIVE_MS);
    _keepAliveListener = _keepAlive->addEventListener(
        rt::Timer::TIMER, [](rt::Event&) { SystemInitNetLogic::requestHeartBeat(); });
    _keepAlive->start();
}

}  // namespace game
