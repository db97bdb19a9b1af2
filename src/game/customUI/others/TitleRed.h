#pragma once

#include <memory>
#include <optional>
#include <string>

#include "runtime/display/Sprite.h"

namespace rt {
class Scale9Image;
}
namespace engine {
class JTextField;
}

namespace game {

// The red title ribbon: two side pieces (together `bw` wide, the right one
// overlapping the left by -fixed), an optional title plate `tw` wide centred
// on them, and the title text over the plate.
class TitleRed : public rt::Sprite {
public:
    static constexpr uint32_t TEXT_COLOR = 0xFEE9BC;
    static constexpr double FONT_SIZE = 20;

    TitleRed(const std::string& text, double bw, double tw, double fixed = -0.4, bool ShowBg = true);

    const std::shared_ptr<engine::JTextField>& txt() const { return _txt; }
    std::string text() const;
    void setText(const std::string& value);
    // Adds the value to the current font size.
    void setFontsize(double delta);
    // The plate's x; none without a plate.
    std::optional<double> titleBgX() const;

    const std::shared_ptr<rt::Scale9Image>& leftPiece() const { return _left; }
    const std::shared_ptr<rt::Scale9Image>& rightPiece() const { return _right; }
    const std::shared_ptr<rt::Scale9Image>& titleBg() const { return _titleBg; }

    void dispose() override;

private:
    std::shared_ptr<rt::Scale9Image> _left;
    std::shared_ptr<rt::Scale9Image> _right;
    std::shared_ptr<rt::Scale9Image> _titleBg;
    std::shared_ptr<engine::JTextField> _txt;
};

}  // namespace game
