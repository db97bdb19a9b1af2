#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/display/BaseSprite.h"

namespace rt {
class Image;
class Tween;
}  // namespace rt

namespace engine {
class JTextField;
}

namespace game {

// The notice panel of announcements: the server's HTML text on a large
// background, shown 4 s and then faded over 2 s. Texts that come while one
// shows wait and follow it, one after another, at the same place.
class Announcement : public engine::BaseSprite {
public:
    static constexpr double SHOW_SECONDS = 4;
    static constexpr double FADE_SECONDS = 2;

    Announcement();

    // The text shown next: the content now unless one is showing, else it waits.
    void setText(const std::string& value);
    // Shows the view at (x, y) on its layer (it must have one) unless one is showing.
    void show(double x, double y);

    bool playing() const { return _playing; }
    const std::deque<std::string>& waiting() const { return _waiting; }
    const std::shared_ptr<engine::JTextField>& text() const { return _text; }

    void dispose() override;

private:
    void onShown();

    std::shared_ptr<rt::Image> _bg;
    std::shared_ptr<engine::JTextField> _text;
    std::deque<std::string> _waiting;
    bool _playing = false;
    double _x = 0, _y = 0;
    std::shared_ptr<rt::Tween> _tween;
};

}  // namespace game
