/*
 * Alternates precipitation and clear weather on a timer. Each draw in change also sets how many
 * ticks pass before tick asks for the next one. An effect is loaded when first needed and kept
 * afterwards: clear weather only stops and detaches it, so its next fall skips the loading.
 */
#include "game/module/map/city/view/Weather.h"

#include <algorithm>
#include <ctime>

#include "engine/particle/ParticleBase.h"
#include "engine/particle/ParticleManager.h"
#include "game/data/HeartBeat.h"
#include "runtime/app/Random.h"
#include "runtime/app/Timer.h"

namespace game {

namespace {

// The month of the server-synchronised date, counted from 0.
int serverMonth() {
    // systemDate counts milliseconds and time_t seconds. localtime_r uses the device's time zone,
    // so the month turns at local midnight.
    const std::time_t seconds = std::time_t(HeartBeat::getInstance().systemDate() / 1000);
    std::tm parts{};
    localtime_r(&seconds, &parts);
    return parts.tm_mon;
}

}  // namespace

void Weather::initialize() {
    setTouchable(false);
    // A repeated call keeps the existing timer and listener but still makes a new draw.
    if (!_timer) {
        _timer = std::make_shared<rt::Timer>(TICK_MS);
        _onTick = _timer->addEventListener(rt::Timer::TIMER, [this](rt::Event&) { tick(); });
    }
    _timer->start();
    change();
}

void Weather::tick() {
    // With a total of 3, two ticks return here and the third resets the count and draws.
    if (++_count != _countTotal) return;
    _count = 0;
    change();
}

void Weather::change() {
    if (rt::Random::next() < PRECIPITATION_CHANCE) {
        const std::vector<int>& months = _snowMonth;
        if (std::find(months.begin(), months.end(), serverMonth()) != months.end())
            fall(_snow, "Snow");
        else
            fall(_rain, "Rain");
        _countTotal = PRECIPITATION_TICKS;
        return;
    }
    _countTotal = CLEAR_TICKS;
    clear(_rain);
    clear(_snow);
}

void Weather::fall(std::shared_ptr<engine::ParticleBase>& effect, const char* name) {
    if (!effect) {
        effect = std::make_shared<engine::ParticleBase>();
        effect->loadConfig(name);
    }
    // After two wet draws in a row the effect is already attached, so it is just started again.
    if (!effect->parent()) addChild(effect);
    effect->start();
}

void Weather::clear(std::shared_ptr<engine::ParticleBase>& effect) {
    if (!effect) return;
    if (const auto& emitter = effect->ps()) emitter->stop();
    effect->removeFromParent();
}

bool Weather::falling(const std::shared_ptr<engine::ParticleBase>& effect) const {
    return effect && effect->parent() == this;
}

void Weather::dispose() {
    // The listener captures this, so it is dropped before the timer and the effects are taken
    // down.
    _onTick.reset();
    if (_timer) _timer->stop();
    _timer.reset();
    for (auto* effect : {&_rain, &_snow})
        if (*effect) {
            (*effect)->dispose();
            effect->reset();
        }
    engine::BaseSprite::dispose();
}

}  // namespace game
