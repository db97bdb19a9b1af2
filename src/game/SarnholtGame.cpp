#include "game/SarnholtGame.h"

#include "game/Game.h"
#include "runtime/app/App.h"
#include "runtime/app/Timer.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/input/TouchProcessor.h"

namespace game {

SarnholtGame::SarnholtGame(rt::App& app) : _starup(app) {
    _added = addEventListener(rt::DisplayEvents::ADDED_TO_STAGE, [this](rt::Event&) { addedToStage(); });
}

SarnholtGame::~SarnholtGame() = default;

void SarnholtGame::addedToStage() {
    _added.reset();
    // The stage neither scales nor centres here: it is laid out top-left in
    // logical units already, so only the delayed start remains.
    _timer = std::make_unique<rt::Timer>(START_DELAY_MS, 1);
    _tick = _timer->addEventListener(rt::Timer::TIMER, [this](rt::Event&) { startStage(); });
    _timer->start();
}

void SarnholtGame::startStage() {
    _tick.reset();
    _starup.app().touchProcessor().setSimulateMultitouch(true);
    _starup.startStage(
        [this] {
            _game = std::make_shared<Game>();
            return _game;
        },
        false, true);
}

}  // namespace game
