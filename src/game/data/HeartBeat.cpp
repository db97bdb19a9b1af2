#include "game/data/HeartBeat.h"

#include "engine/configs/StageConstants.h"
#include "engine/core/Pools.h"
#include "game/data/type/EventType.h"
#include "game/net/session/SystemInitComplete.h"
#include "runtime/anim/IAnimatable.h"
#include "runtime/anim/Juggler.h"
#include "runtime/app/Clock.h"
#include "runtime/app/Timer.h"

namespace game {

// The clock's place on the frame juggler, which holds its animatables shared:
// it outlives a reset clock and then only asks to be dropped.
class HeartBeat::FrameTicker : public rt::IAnimatable {
public:
    explicit FrameTicker(HeartBeat* owner) : _owner(owner) {}
    void advanceTime(double seconds) override {
        if (_owner) _owner->advanceTime(seconds);
    }
    void release() {
        _owner = nullptr;
        requestRemoval();
    }

private:
    HeartBeat* _owner;
};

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

HeartBeat::HeartBeat()
    : _systemDate(rt::Clock::wallMillis()), _frameTicker(std::make_shared<FrameTicker>(this)) {
    if (auto juggler = engine::StageConstants::frameJuggler()) juggler->add(_frameTicker);
}

HeartBeat::~HeartBeat() {
    _frameTicker->release();
}

void HeartBeat::advanceTime(double seconds) {
    if (!(seconds > 0)) return;
    _frameTime += seconds;
    if (_frameTime < 1) return;
    // The excess is dropped: ticks stay at least a second of frames apart.
    _frameTime = 0;
    if (auto bus = engine::Pools::eventDispatcher) bus->dispatchEventWith(EventType::TIME_UP_ONE_SECOUND);
}

int64_t HeartBeat::pendingMillis() const {
    if (!_clock) return 0;
    const int64_t difference = int64_t{rt::getTimer()} - _lastCounter;
    return difference > 0 ? difference : 0;
}

int64_t HeartBeat::systemDate() const {
    // Before the first server time no timer runs and the date stands still.
    return _systemDate + pendingMillis();
}

void HeartBeat::setSeverTime(int64_t millis) {
    _synchronised = true;
    _systemDate = millis;
    if (_clock) _clock->stop();
    _lastCounter = rt::getTimer();
    _clock = std::make_unique<rt::Timer>(INTERVAL_TIME);
    _clockListener = _clock->addEventListener(rt::Timer::TIMER, [this](rt::Event&) { onClockTick(); });
    _clock->start();
    _tickCount = 0;
}

void HeartBeat::stop() {
    if (!_clock) return;
    _systemDate += pendingMillis();
    _clock->stop();
    _clockListener.reset();
    _clock.reset();
}

bool HeartBeat::running() const {
    return _clock && _clock->running();
}

void HeartBeat::onClockTick() {
    // Counted modulo the keep-alive period, so that a long session never overflows it.
    _tickCount = (_tickCount + 1) % HEART_BEAT_TICKS;
    const int32_t counter = rt::getTimer();
    // The counter is signed 32-bit and wraps after about 24.8 days: a step
    // backwards adds nothing and the count restarts from the new value.
    const int64_t difference = int64_t{counter} - _lastCounter;
    _lastCounter = counter;
    if (difference < 0) return;
    _systemDate += difference;
    if (_tickCount == 0) sendHeartBeat();
}

}  // namespace game
