/*
 * Shows firework bursts on a shared layer and later hands them back to the particle manager.
 * `showRectBoom` shows one burst and, while more are due, schedules itself through the overlay
 * juggler with the count lowered by one. The last burst of a call restarts a one-shot timer whose
 * listener runs `clear`. `setLay` has to come first, as without a layer a call only logs an error.
 */
#include "game/customUI/hint/ParticleHint.h"

#include <algorithm>

#include "engine/particle/ParticleBase.h"
#include "engine/particle/ParticleEmitter.h"
#include "engine/particle/ParticleManager.h"
#include "game/customUI/hint/OverlayJuggler.h"
#include "runtime/anim/DelayedCall.h"
#include "runtime/anim/Juggler.h"
#include "runtime/app/Log.h"
#include "runtime/app/Random.h"
#include "runtime/app/Timer.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace game {

namespace {

engine::ParticleEmitter::Color randomColor() {
    engine::ParticleEmitter::Color color;
    color.r = rt::Random::next();
    color.g = rt::Random::next();
    color.b = rt::Random::next();
    color.a = rt::Random::next();
    return color;
}

}  // namespace

ParticleHint& ParticleHint::instance() {
    // Never destroyed, so its bursts are not torn down at exit after the particle system.
    static auto* hint = new ParticleHint();
    return *hint;
}

void ParticleHint::setLay(std::shared_ptr<rt::DisplayObjectContainer> value) {
    instance()._lay = std::move(value);
}

void ParticleHint::showRectBoom(const rt::Rectangle& rect, int times) {
    // Checked for each burst, so a delayed one also stops here if the layer has been taken away
    // meanwhile.
    if (!_lay) {
        rt::traceError("ParticleHint: no layer for the bursts");
        return;
    }
    burst(rect);
    // Finished calls are dropped here; the list exists so that `resetForTests` can cancel those
    // still waiting.
    std::erase_if(_pending, [](const auto& call) { return call->cancelled() || call->isComplete(); });
    // With `times` 3 the bursts come at 0, 0.5 and 1 s, and the clearing at 6 s. A count of 1, 0
    // or less gives one burst.
    if (times > 1) {
        _pending.push_back(OverlayJuggler::get()->delayCall(
            [this, rect, times] { showRectBoom(rect, times - 1); }, BURST_SPACING));
        return;
    }
    if (!_clearTimer) {
        _clearTimer = std::make_unique<rt::Timer>(CLEAR_MS, 1);
        _clearListener = _clearTimer->addEventListener(rt::Timer::TIMER, [this](rt::Event&) { clear(); });
    }
    // The reset makes a countdown under way begin again: last bursts at 0 and 3 s lead to one
    // clearing at 8 s.
    _clearTimer->reset();
    _clearTimer->start();
}

void ParticleHint::burst(const rt::Rectangle& rect) {
    auto particle = engine::ParticleManager::getInstance().getParticle(EFFECT);
    if (!particle) return;
    // A random value of 0.25 in a rectangle at x 100 and 200 wide gives x 150.
    particle->setX(rect.x + rect.width * rt::Random::next());
    particle->setY(rect.y + rect.height * rt::Random::next());
    _lay->addChild(particle);
    particle->start(0.03);
    if (const auto& emitter = particle->ps()) {
        emitter->setStartColor(randomColor());
        emitter->setEndColor(randomColor());
    }
    _bursts.push_back(particle);
}

void ParticleHint::clear() {
    // The empty holders stay on the layer until the pool hands them out again.
    auto bursts = std::move(_bursts);
    _bursts.clear();
    for (const auto& particle : bursts) engine::ParticleManager::getInstance().putParticel(particle);
}

void ParticleHint::resetForTests() {
    ParticleHint& hint = instance();
    // Cancelled before the list is emptied, as the juggler would otherwise still run them after
    // the reset.
    for (const auto& call : hint._pending) call->cancel();
    hint._pending.clear();
    if (hint._clearTimer) hint._clearTimer->reset();
    hint.clear();
    hint._lay.reset();
}

}  // namespace game
