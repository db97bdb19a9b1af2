#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/display/Sprite.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JTextField;
}

namespace rt {
class DelayedCall;
class Tween;
}  // namespace rt

namespace game {

// The thin band over the country map that shows the kingdom and tile at the
// camera's centre after a drag, fading out one second after the last change;
// it also hands drag positions to the arrow that points home.
class Coordinate : public rt::Sprite {
public:
    static constexpr double HEIGHT = 32;
    static constexpr double FADE = 0.5;
    static constexpr double HOLD = 1.0;

    Coordinate();

    // The bar's visibility flag (on over the country map).
    void setShown(bool value) { _shown = value; }
    bool shown() const { return _shown; }
    void sync(int64_t k, int64_t x, int64_t y);
    const std::shared_ptr<engine::JTextField>& text() const { return _text; }
    bool showing() const { return _showing; }

    void dispose() override;

private:
    void fadeIn();
    void fadeOut();

    bool _shown = false;
    bool _showing = false;
    int64_t _k = 0, _x = 0, _y = 0;
    std::shared_ptr<engine::JTextField> _text;
    std::shared_ptr<rt::Tween> _fade;
    std::shared_ptr<rt::DelayedCall> _hold;
    std::vector<rt::ScopedListener> _listeners;
};

}  // namespace game
