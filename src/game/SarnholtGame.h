#pragma once

#include <memory>

#include "engine/core/QuorvelStarup.h"
#include "runtime/display/Sprite.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {
class App;
class Timer;
}  // namespace rt

namespace game {

class Game;

// The main class the runtime is handed. Once on the stage it waits 200 ms,
// switches on multitouch and starts the GPU stage with the game root `Game`.
class SarnholtGame : public rt::Sprite {
public:
    static constexpr double START_DELAY_MS = 200;

    explicit SarnholtGame(rt::App& app);
    ~SarnholtGame() override;

    // The game root, once the stage has made it.
    const std::shared_ptr<Game>& game() const { return _game; }

private:
    void addedToStage();
    void startStage();

    engine::QuorvelStarup _starup;
    std::shared_ptr<Game> _game;
    std::unique_ptr<rt::Timer> _timer;
    rt::ScopedListener _added;
    rt::ScopedListener _tick;
};

}  // namespace game
