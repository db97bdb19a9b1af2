#pragma once

#include <cstdint>
#include <memory>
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

// An icon with a left-aligned text beside it, on an optional scale-9
// background; a picture loaded by address may stand on the icon, and a
// quality frame over it.
class TitleImgText : public engine::BaseSprite {
public:
    explicit TitleImgText(double w, const std::string& iconSkin = "", const std::string& bgSkin = "");

    // The icon picture (empty, without a size, when no skin was named).
    const std::shared_ptr<rt::Image>& icon() const { return _icon; }
    const std::shared_ptr<engine::JTextField>& text() const { return _text; }
    // The background, or null.
    std::shared_ptr<rt::Scale9Image> bg;

    // Moves the icon's pivot and position to its centre, so it can be scaled
    // or turned about its centre in place.
    void setIconPivot();
    // A new image loaded from the address, on top, centred on the icon (and
    // again when it has loaded). The previous one is released.
    void addImage(const std::string& address);
    const std::shared_ptr<engine::JImage>& getImg() const { return _image; }
    // Fits the loaded image to the icon's size less the gap on both sides and
    // centres it; throws std::logic_error before `addImage`.
    void setIconGap(double gap);
    // Replaces the quality frame by the one of the grade (or the slot's empty
    // frame for grade 0), above the icon and below the rest, centred on the
    // icon. A pair without a frame is refused with an "[ERROR] " line.
    void upEquipColor(uint32_t color, uint32_t isSkin = 0);
    const std::shared_ptr<rt::Image>& equipFrame() const { return _frame; }
    // Swaps the drawing order of the text and the icon.
    void swapChild();

    void dispose() override;

private:
    void fitImage();
    rt::Rectangle iconBox() const;

    std::shared_ptr<rt::Image> _icon;
    std::shared_ptr<engine::JTextField> _text;
    std::shared_ptr<engine::JImage> _image;
    std::shared_ptr<rt::Image> _frame;
    double _gap = 0;
};

}  // namespace game
