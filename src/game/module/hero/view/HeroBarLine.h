#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/BaseSprite.h"

namespace engine {
class JButton;
class JImage;
class JProgressBar;
class JTextField;
}  // namespace engine

namespace game {

// One counter line of the hero screen: a picture on the queue icon
// background, a bar with "current/most" on it, its label under it, a
// right-aligned remaining-time text on the bar (hidden until shown) and,
// when asked for, a plus button at the right end.
class HeroBarLine : public engine::BaseSprite {
public:
    static constexpr double ICON_SIZE = 50, PLUS_SIZE = 44, BAR_HEIGHT = 24;
    static constexpr double NUMBER_INSET = 8;

    HeroBarLine(double width, const std::string& picture, const std::string& fillSkin,
                const std::string& backSkin, bool withPlus);

    // The bar's fill is current / most, empty when most is 0; the number text shows both.
    void setValues(uint32_t current, uint32_t most);
    void setNumbers(uint32_t current, uint32_t most);
    void setLabel(const std::string& text);
    // An empty text with `shown` keeps the place of a text still to come.
    void setTime(const std::string& text, bool shown);

    double ratio() const { return _ratio; }
    const std::shared_ptr<engine::JTextField>& numberText() const { return _number; }
    const std::shared_ptr<engine::JTextField>& labelText() const { return _label; }
    const std::shared_ptr<engine::JTextField>& timeText() const { return _time; }
    // Null without a plus button.
    const std::shared_ptr<engine::JButton>& plusButton() const { return _plus; }
    const std::shared_ptr<engine::JImage>& picture() const { return _picture; }

    void dispose() override;

private:
    std::shared_ptr<engine::JImage> _picture;
    std::shared_ptr<engine::JProgressBar> _bar;
    std::shared_ptr<engine::JTextField> _number, _label, _time;
    std::shared_ptr<engine::JButton> _plus;
    double _ratio = -1;
};

// current / most for a bar: 0 when most is 0, at most 1.
double barRatio(uint32_t current, uint32_t most);

}  // namespace game
