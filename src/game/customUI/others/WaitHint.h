#pragma once

#include <memory>

#include "engine/display/BaseSprite.h"

namespace rt {
class DisplayObjectContainer;
class Image;
class Juggler;
class Tween;
}  // namespace rt

namespace game {

// The one spinner of the app that a view shows in its middle while it waits
// for data: 20 turns of a second each, resumed where they stopped at every
// showing and never restarted.
class WaitHint : public engine::BaseSprite {
public:
    static constexpr int TURNS = 20;

    // The spinner, made on first use.
    static const std::shared_ptr<WaitHint>& instance();
    static void resetForTests();

    WaitHint();

    // Shows the spinner on top of `container`, centred on (posX, posY),
    // moving it from any other container, and lets it turn.
    void showHere(const std::shared_ptr<rt::DisplayObjectContainer>& container, double posX, double posY);
    // Takes it off its container and pauses the turning.
    void hide();

    const std::shared_ptr<rt::Image>& icon() const { return _icon; }
    const std::shared_ptr<rt::Tween>& turning() const { return _turning; }

private:
    std::shared_ptr<rt::Image> _icon;
    std::shared_ptr<rt::Tween> _turning;
    std::weak_ptr<rt::Juggler> _juggler;
};

}  // namespace game
