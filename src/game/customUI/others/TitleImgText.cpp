/*
 * Places a text, and optionally a background, to the right of an icon, then layers a loaded
 * picture and a frame over that icon. Both overlays are centred on the icon's bounds as they are
 * at that moment. For the loaded picture, addImage, its load callback and setIconGap all go
 * through fitImage, which waits until there is a picture to measure.
 */
#include "game/customUI/others/TitleImgText.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/display/Centering.h"
#include "engine/display/JImage.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/data/type/EquipColorType.h"
#include "runtime/app/Log.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"

namespace game {

// `w` is the width of the text and background, not of the whole: with a 40 wide icon and w 100
// they span 40 to 140.
TitleImgText::TitleImgText(double w, const std::string& iconSkin, const std::string& bgSkin) {
    _icon = iconSkin.empty() ? std::make_shared<rt::Image>() : engine::SkinAssets::image(iconSkin);
    addChild(_icon);
    double iw = _icon->width(), ih = _icon->height();
    if (!bgSkin.empty()) {
        bg = engine::SkinAssets::s9(bgSkin, w, ih);
        bg->setX(iw);
        addChild(bg);
    }
    _text = std::make_shared<engine::JTextField>(w, ih, "9,999");
    _text->setHAlign(rt::HAlign::Left);
    _text->setX(iw);
    addChild(_text);
}

rt::Rectangle TitleImgText::iconBox() const {
    // Bounds in this sprite's own coordinates take in the icon's pivot and scale, so centring
    // still works after setIconPivot.
    return _icon->getBounds(this);
}

void TitleImgText::setIconPivot() {
    double halfW = _icon->width() / 2, halfH = _icon->height() / 2;
    // width() includes the scale but a pivot is in unscaled units, hence the division. A picture
    // 80 wide at scale 0.5 has half width 20, pivot 40 and moves by 20. Call this once per icon,
    // as a second call would move it again.
    _icon->setPivotX(halfW / _icon->scaleX());
    _icon->setPivotY(halfH / _icon->scaleY());
    _icon->setX(_icon->x() + halfW);
    _icon->setY(_icon->y() + halfH);
}

void TitleImgText::addImage(const std::string& address) {
    if (_image) {
        _image->removeFromParent();
        _image->dispose();
    }
    _image = std::make_shared<engine::JImage>();
    addChild(_image);
    std::weak_ptr<engine::JImage> weak = _image;
    _image->setCompleteFun([this, weak] {
        if (weak.lock() == _image) fitImage();
    });
    _image->setUrl(address);
    // Covers a picture that is ready as soon as the address is set; otherwise this returns at once
    // and the callback does the fitting.
    fitImage();
}

void TitleImgText::setIconGap(double gap) {
    if (!_image) throw std::logic_error("TitleImgText.iconGap: no image was added (addImage first)");
    _gap = gap;
    fitImage();
}

void TitleImgText::fitImage() {
    if (!_image || !_image->image()) return;  // centred once the picture is there
    rt::Rectangle box = iconBox();
    // The gap is the total for two opposite edges: a gap of 10 on an 80 wide icon gives a picture
    // 70 wide, 5 in from each side. A gap of 0 sets no size.
    if (_gap != 0) {
        _image->setWidth(box.width - _gap);
        _image->setHeight(box.height - _gap);
    }
    _image->setX(box.x + engine::halfShift(box.width - _image->width()));
    _image->setY(box.y + engine::halfShift(box.height - _image->height()));
}

void TitleImgText::upEquipColor(uint32_t color, uint32_t isSkin) {
    std::shared_ptr<rt::Image> frame = EquipColorType::getEquipColorSkin(color, isSkin);
    // The new frame is fetched before the old one is touched, so a refused pair leaves the present
    // frame standing.
    if (!frame) {
        rt::traceError("TitleImgText.upEquipColor: no frame for grade " + std::to_string(color) +
                       " and slot " + std::to_string(isSkin));
        return;
    }
    if (_frame) {
        _frame->removeFromParent();
        _frame->dispose();
    }
    _frame = frame;
    rt::Rectangle box = iconBox();
    _frame->setX(box.x + engine::halfShift(box.width - _frame->width()));
    _frame->setY(box.y + engine::halfShift(box.height - _frame->height()));
    // Index 1 is just above the icon as long as the icon is child 0, where the constructor puts
    // it.
    addChildAt(_frame, std::min(1, numChildren()));
}

void TitleImgText::swapChild() {
    if (_text && _icon && _text->parent() == this && _icon->parent() == this)
        swapChildren(_text.get(), _icon.get());
}

void TitleImgText::dispose() {
    // Cleared first because the callback captures `this` and could otherwise run after the parts
    // are gone.
    if (_image) _image->setCompleteFun(nullptr);
    engine::BaseSprite::dispose();
    for (rt::DisplayObjectPtr part :
         {rt::DisplayObjectPtr(_icon), rt::DisplayObjectPtr(bg), rt::DisplayObjectPtr(_text),
          rt::DisplayObjectPtr(_image), rt::DisplayObjectPtr(_frame)})
        if (part) part->dispose();
    _icon.reset();
    bg.reset();
    _text.reset();
    _image.reset();
    _frame.reset();
}

}  // namespace game
