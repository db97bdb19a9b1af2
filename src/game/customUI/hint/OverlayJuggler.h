#pragma once

#include <memory>

namespace rt {
class Juggler;
}

namespace game {

// The global frame juggler the overlays' tweens and delayed calls run on.
class OverlayJuggler {
public:
    // Throws std::logic_error before the stage has one.
    static std::shared_ptr<rt::Juggler> get();
};

}  // namespace game
