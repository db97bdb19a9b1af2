#pragma once

#include <memory>

#include "engine/display/BaseSprite.h"

namespace rt {
class Image;
class Tween;
}  // namespace rt

namespace game {

// The intro's story: the picture "img_NoodFirstText" in a window clipped to
// its own size, scrolling up into view from below it. Fires "complete" when
// the text has come to rest.
class NoodFirstMc : public engine::BaseSprite {
public:
    static constexpr const char* TEXT = "img_NoodFirstText";
    static constexpr double SCROLL_TIME = 5;

    NoodFirstMc();

    // The text starts one picture height below the window and rises to its top.
    void start();
    // The text jumps to its end position, and "complete" fires.
    void skip();
    bool scrolling() const { return _tween != nullptr; }
    double getWidth() const override;
    double getHeight() const override;
    const std::shared_ptr<rt::Image>& text() const { return _text; }

    void dispose() override;

private:
    void stop();
    void finished();

    std::shared_ptr<rt::Image> _text;
    std::shared_ptr<rt::Tween> _tween;
};

}  // namespace game
