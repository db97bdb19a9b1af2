#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/display/BaseSprite.h"

namespace rt {
class Image;
class Scale9Image;
}  // namespace rt
namespace engine {
class JImage;
class JTextField;
}  // namespace engine

namespace game {

// A value on a scale-9 background with an icon overlapping its left end,
// an optional title above and an optional tip below. The icon is the
// picture of the icon prefix and the type ("img_RType_" with type 1 is
// "img_RType_1"; type 0 the prefix alone), or a picture loaded by address.
class TitleIconText : public engine::BaseSprite {
public:
    TitleIconText(double width, uint32_t type, std::optional<std::string> title = std::nullopt,
                  std::string iconSkin = "img_RType_", std::string bgSkin = "s9_Button", bool autoInit = true,
                  bool iconVisible = true, bool scBo = false);

    // Make the icon and the background; an owner or subclass may replace
    // them before the row is built.
    std::function<std::shared_ptr<rt::Image>()> defatultIconCreateFunc;
    std::function<std::shared_ptr<rt::Scale9Image>()> defatultBgCreateFunc;

    // Builds the row (the constructor does when `autoInit`).
    void initialize() override;

    // The tip text under the value; nothing for an empty text.
    void setTips(const std::string& text);
    // Shows a picture loaded by address in place of the icon; "" changes nothing.
    void setUrl(const std::string& address);
    // Whether a loaded picture resizes the row (yes by default).
    void setIsChangeBg(bool value) { _isChangeBg = value; }
    // The new background takes the old one's size and place, below every other part.
    void changeBg(std::shared_ptr<rt::Scale9Image> newBg);
    // The icon becomes the picture of that name (the type becomes 0).
    void changeIcon(const std::string& newIcon);
    // The value text takes the background's rectangle.
    void layoutTxt();
    void setTitleWord(const std::string& value);
    // Another type swaps the icon's picture to the one the icon function makes for it.
    void setType(uint32_t value);
    uint32_t type() const { return _type; }
    uint32_t value() const { return _value; }
    // Shown in decimal; a fraction is cut, a negative value counts as 0.
    void setValue(double value);
    void setHtmlValue(const std::string& markup);

    const std::shared_ptr<rt::Image>& icon() const { return _icon; }
    const std::shared_ptr<rt::Scale9Image>& bg() const { return _bg; }
    const std::shared_ptr<engine::JTextField>& valueText() const { return _valueText; }
    const std::shared_ptr<engine::JTextField>& titleText() const { return _titleText; }
    const std::shared_ptr<engine::JTextField>& tipText() const { return _tipText; }
    const std::shared_ptr<engine::JImage>& loadedImage() const { return _image; }

    void dispose() override;

protected:
    std::string iconName(uint32_t type) const;
    void onImageLoaded();

    double _width;
    uint32_t _type;
    std::optional<std::string> _title;
    std::string _iconSkin;
    std::string _bgSkin;
    bool _iconVisible;
    bool _scBo;
    bool _isChangeBg = true;
    uint32_t _value = 0;
    std::shared_ptr<rt::Image> _icon;
    std::shared_ptr<rt::Scale9Image> _bg;
    std::shared_ptr<engine::JTextField> _titleText;
    std::shared_ptr<engine::JTextField> _valueText;
    std::shared_ptr<engine::JTextField> _tipText;
    std::shared_ptr<engine::JImage> _image;
};

}  // namespace game
