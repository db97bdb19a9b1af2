#pragma once

#include <memory>
#include <string>

#include "engine/display/BaseSprite.h"

namespace rt {
class Image;
}
namespace engine {
class JTextField;
}

namespace game {

// The two-piece title: one picture drawn twice, the second mirrored, so the
// halves meet in the middle; white text aligned to the top. With
// `halfHeight` its height counts half the picture.
class TitleColor : public engine::BaseSprite {
public:
    static constexpr double FONT_SIZE = 20;

    explicit TitleColor(const std::string& color = "img_titleRed", bool halfHeight = true);

    std::string text() const;
    void setText(const std::string& value);
    // Stretches the two halves to the given total width; the text stays.
    void setWidth(double value) override;
    double height() const override;

    const std::shared_ptr<rt::Image>& leftHalf() const { return _left; }
    const std::shared_ptr<rt::Image>& rightHalf() const { return _right; }
    const std::shared_ptr<engine::JTextField>& txt() const { return _txt; }

    void dispose() override;

private:
    std::shared_ptr<rt::Image> _left;
    std::shared_ptr<rt::Image> _right;
    std::shared_ptr<engine::JTextField> _txt;
    bool _halfHeight;
};

}  // namespace game
