#pragma once

#include <memory>

#include "engine/display/JOpenListItem.h"

namespace engine {
class JTextField;
}

namespace game {

class GeneralStarGroup;

// A star mark beside a bonus row of the general card (its data an int32_t):
// +n n stars lit and "n stars" in the text colour, -n no star lit and the
// text grey (the bonus opens at n stars), 0 nothing.
class GeneralpPropStarListItem : public engine::JOpenListItem {
public:
    static constexpr double WIDTH = 170, HEIGHT = 24, TEXT_WIDTH = 40, FONT_SIZE = 16;
    static constexpr uint32_t TEXT_COLOUR = 0x49200C;

    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;
    double getWidth() const override { return WIDTH; }
    double getHeight() const override { return HEIGHT; }

    const std::shared_ptr<engine::JTextField>& text() const { return _text; }
    const std::shared_ptr<GeneralStarGroup>& starGroup() const { return _stars; }

private:
    std::shared_ptr<engine::JTextField> _text;
    std::shared_ptr<GeneralStarGroup> _stars;
};

}  // namespace game
