/*
 * Shows a hero's looping figure, chosen by _lookface through the portrait row. createHero builds
 * it hidden, and it appears, plays and reports CHANGE once the body signals that it is ready.
 */
#include "game/module/hero/view/HeroSingleMode.h"

#include <cmath>

#include "game/customUI/mode/ModeBody.h"
#include "game/module/hero/logic/HeroLogic.h"
#include "runtime/app/Log.h"

namespace game {

HeroSingleMode::~HeroSingleMode() = default;

void HeroSingleMode::createHero() {
    // A second call keeps the existing figure; after a failure _body is empty again, so a later
    // call can retry.
    if (_body) return;
    auto row = HeroLogic::getHeroIcon(_lookface);
    if (!row) {
        rt::traceErrorf("hero figure: no portrait row {}", _lookface);
        return;
    }
    try {
        _body =
            ModeBody::create<ModeBody>(std::nullopt, uint32_t(std::floor(row->mode)), std::nullopt, 1, FPS);
        _body->setLoop(true);
        _body->setVisible(false);
        addChild(_body);
        // Attached before setup and activate, so a signal sent during either is not missed.
        _ready = _body->addEventListener(ModeBody::SCEEN_ACTIVATE, [this](rt::Event&) {
            if (!_body) return;
            _body->setVisible(true);
            _body->play();
            dispatchEventWith(CHANGE);
        });
        _body->setup();
        _body->activate("idel", 1);
        _modeId = _body->modeId();
    } catch (const std::exception& e) {
        // The host stays usable without its figure.
        rt::traceErrorf("hero figure: not made: {}", e.what());
        // A half-made body is detached and disposed, leaving the same state as before the call.
        _ready.reset();
        if (_body) {
            _body->removeFromParent();
            _body->dispose();
        }
        _body.reset();
    }
}

bool HeroSingleMode::playing() const {
    return _body && _body->visible() && _body->playing();
}

void HeroSingleMode::dispose() {
    // The listener goes first, so no late signal reaches a body being disposed.
    _ready.reset();
    if (_body) _body->dispose();
    _body.reset();
    engine::BaseSprite::dispose();
}

}  // namespace game
