#pragma once

#include <memory>

#include "runtime/display/Sprite.h"

namespace engine {
class JTextField;
}

namespace game {

// What the gem removal dialog says: the heading, the picture of a gem
// coming free and two lines of explanation, spread evenly over the height.
class UseItenGemPrompt : public rt::Sprite {
public:
    static constexpr const char* PICTURE = "pic/removeFreeGem.img";
    static constexpr double HEADING_HEIGHT = 40, NOTE_HEIGHT = 30;

    UseItenGemPrompt(double width, double height);

    // Spreads the block over the height once the picture's size is known.
    void layout();

    double width() const override { return _width; }
    double height() const override { return _height; }

private:
    double _width, _height;
    std::shared_ptr<rt::Sprite> _block;
    std::shared_ptr<engine::JTextField> _heading, _free, _note;
    rt::DisplayObjectPtr _picture;
};

}  // namespace game
