#pragma once

#include <memory>

#include "engine/display/BaseSprite.h"

namespace rt {
class Image;
class Quad;
class Tween;
}  // namespace rt

namespace game {

// The busy mask: half-transparent black over the whole stage, catching every
// touch beneath it, with the UI pack's spinner "img_coolDown" turning in its
// middle (one turn a second, 20 turns) on the frame juggler.
class MaskLoading : public engine::BaseSprite {
public:
    static constexpr const char* IMAGE = "img_coolDown";
    static constexpr double TURN_TIME = 1;
    static constexpr int TURNS = 20;

    MaskLoading();

    const std::shared_ptr<rt::Quad>& background() const { return _background; }
    // Null when the pack has no spinner.
    const std::shared_ptr<rt::Image>& image() const { return _image; }
    const std::shared_ptr<rt::Tween>& tween() const { return _tween; }

    // Takes the spin off the juggler, then releases the mask.
    void dispose() override;

private:
    std::shared_ptr<rt::Quad> _background;
    std::shared_ptr<rt::Image> _image;
    std::shared_ptr<rt::Tween> _tween;
};

}  // namespace game
