/*
 * Builds a row of icon, background and value text, and later swaps or resizes those parts in
 * place. initialize makes the icon and background through two replaceable functions, and the
 * icon's size then sets the geometry of the whole row. A picture requested by setUrl arrives
 * through a callback, which hides the icon but goes on using its position and size as the
 * reference. Setters that need a part return early while it is null, so the order is construct,
 * initialize, then change.
 */
#include "game/customUI/others/TitleIconText.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Centering.h"
#include "engine/display/JImage.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr double TIP_GAP = 3;
constexpr double TIP_FONT_DROP = 6;

}  // namespace

TitleIconText::TitleIconText(double width, uint32_t type, std::optional<std::string> title,
                             std::string iconSkin, std::string bgSkin, bool autoInit, bool iconVisible,
                             bool scBo)
    : _width(width),
      _type(type),
      _title(std::move(title)),
      _iconSkin(std::move(iconSkin)),
      _bgSkin(std::move(bgSkin)),
      _iconVisible(iconVisible),
      _scBo(scBo) {
    // The type is read when the function runs, not when it is stored, so setType can call the same
    // function again to get the new picture.
    defatultIconCreateFunc = [this] { return engine::SkinAssets::image(iconName(_type)); };
    defatultBgCreateFunc = [this] { return engine::SkinAssets::s9(_bgSkin); };
    // With `autoInit` off, the creation functions can still be replaced before initialize calls
    // them.
    if (autoInit) TitleIconText::initialize();
}

std::string TitleIconText::iconName(uint32_t type) const {
    return type == 0 ? _iconSkin : _iconSkin + std::to_string(type);
}

void TitleIconText::initialize() {
    if (_icon) return;  // built once
    _icon = defatultIconCreateFunc();
    _bg = defatultBgCreateFunc();
    _icon->setVisible(_iconVisible);
    double iw = _icon->width(), ih = _icon->height(), top = 0;
    if (_title) {
        _titleText = std::make_shared<engine::JTextField>(_width - iw, ih, *_title);
        _titleText->setX(iw);
        addChild(_titleText);
        // A title pushes the row down by one icon height. With width 200 and a 40 by 40 icon, the
        // title is 160 wide at x 40, and the row below it starts at y 40 with a background and
        // value 180 wide.
        top = ih;
    }
    _bg->setSize(_width - iw / 2, ih);
    _bg->setX(engine::halfShift(iw));
    _bg->setY(top);
    addChild(_bg);
    _icon->setX(0);
    _icon->setY(top);
    // Added after the background so that the icon covers its left end; the value text goes on top
    // of both.
    addChild(_icon);
    _valueText = std::make_shared<engine::JTextField>(_width - iw / 2, ih, "0");
    _valueText->setX(iw / 2);
    _valueText->setY(top);
    addChild(_valueText);
}

void TitleIconText::setTips(const std::string& text) {
    if (text.empty() || !_valueText) return;
    if (!_tipText) {
        double height = _valueText->height();
        _tipText = std::make_shared<engine::JTextField>(_width, height, text);
        _tipText->setFontSize(engine::JTextField::defaultFontSize(height) - TIP_FONT_DROP);
        _tipText->setAutoSize(rt::AutoSize::Both);
        addChild(_tipText);
    } else {
        _tipText->setText(text);
    }
    _tipText->setY(_valueText->y() + _valueText->height() + TIP_GAP);
    // The tip sizes itself to its text, so its x has to be worked out again after each change: a
    // tip 80 wide in a row of 200 stands at 60.
    _tipText->setX((_width - _tipText->width()) / 2);
}

void TitleIconText::setUrl(const std::string& address) {
    if (address.empty()) return;
    if (!_image) {
        _image = std::make_shared<engine::JImage>();
        // The callback holds a weak pointer because a shared one, stored inside the image, would
        // keep the image alive through itself. Comparing it with `_image` ignores a load that
        // belongs to an image no longer in use.
        std::weak_ptr<engine::JImage> weak = _image;
        _image->setCompleteFun([this, weak] {
            if (weak.lock() == _image) onImageLoaded();
        });
    }
    _image->setUrl(address);
}

void TitleIconText::onImageLoaded() {
    if (!_image || !_icon || !_bg || !_valueText) return;
    _icon->setVisible(false);
    if (_isChangeBg) {
        // With `_scBo` the picture keeps its own size and the row adapts: a picture 64 high makes
        // the background and value 64 high even if the icon was 40. Otherwise the picture is first
        // forced to the icon's size.
        if (!_scBo) {
            _image->setWidth(_icon->width());
            _image->setHeight(_icon->height());
        }
        _image->setX(_icon->x());
        _image->setY(_icon->y());
        double height = _image->height();
        _bg->setHeight(height);
        _valueText->setHeight(height);
        _valueText->setFontSize(engine::JTextField::defaultFontSize(height));
    } else {
        _image->setX(_icon->x());
        _image->setY(_bg->y() + engine::halfShift(_bg->height() - _image->height()));
    }
    addChild(_image);
}

void TitleIconText::changeBg(std::shared_ptr<rt::Scale9Image> newBg) {
    // Passing the current background must stop here, since the code below disposes the old one
    // before storing the new.
    if (!newBg || newBg == _bg) return;
    if (_bg) {
        newBg->setSize(_bg->width(), _bg->height());
        newBg->setX(_bg->x());
        newBg->setY(_bg->y());
        _bg->removeFromParent();
        _bg->dispose();
    }
    _bg = std::move(newBg);
    addChildAt(_bg, 0);
}

void TitleIconText::changeIcon(const std::string& newIcon) {
    std::shared_ptr<rt::Image> icon = engine::SkinAssets::image(newIcon);
    // The layer is read before the old icon is removed, so the new one goes back between the same
    // neighbours.
    int place = _icon && _icon->parent() == this ? getChildIndex(_icon.get()) : numChildren();
    if (_icon) {
        _icon->removeFromParent();
        _icon->dispose();
    }
    _icon = std::move(icon);
    // With the type at 0, a later setType(0) returns early and keeps this picture, while another
    // type replaces it through the icon function.
    _type = 0;
    _icon->setVisible(true);
    _icon->setX(0);
    if (_bg) _icon->setY(_bg->y() + engine::halfShift(_bg->height() - _icon->height()));
    addChildAt(_icon, std::min(place, numChildren()));
}

void TitleIconText::layoutTxt() {
    if (!_valueText || !_bg) return;
    _valueText->setX(_bg->x());
    _valueText->setY(_bg->y());
    _valueText->setWidth(_bg->width());
    _valueText->setHeight(_bg->height());
}

void TitleIconText::setTitleWord(const std::string& value) {
    if (_titleText) _titleText->setText(value);
}

void TitleIconText::setType(uint32_t value) {
    if (value == _type) return;
    _type = value;
    if (!_icon) return;
    std::shared_ptr<rt::Image> picture = defatultIconCreateFunc();
    // Just the texture changes, so the icon keeps its place among the children and stays hidden if
    // a loaded picture has replaced it.
    if (picture) _icon->setTexture(picture->texture());
}

void TitleIconText::setValue(double value) {
    // Limiting the value before the cast matters because converting a double outside the uint32_t
    // range is undefined. 12.9 becomes 12, 5e9 becomes 4294967295, and NaN or infinity becomes 0.
    _value = std::isfinite(value) && value > 0 ? static_cast<uint32_t>(std::min(value, 4294967295.0)) : 0;
    if (_valueText) _valueText->setText(std::to_string(_value));
}

void TitleIconText::setHtmlValue(const std::string& markup) {
    if (_valueText) _valueText->setHtmlText(markup);
}

void TitleIconText::dispose() {
    // The callback captures a raw `this`, so it is cleared first; a load finishing later must not
    // reach a disposed row.
    if (_image) _image->setCompleteFun(nullptr);
    engine::BaseSprite::dispose();
    for (rt::DisplayObjectPtr part :
         {rt::DisplayObjectPtr(_icon), rt::DisplayObjectPtr(_bg), rt::DisplayObjectPtr(_titleText),
          rt::DisplayObjectPtr(_valueText), rt::DisplayObjectPtr(_tipText), rt::DisplayObjectPtr(_image)})
        if (part) part->dispose();
    _icon.reset();
    _bg.reset();
    _titleText.reset();
    _valueText.reset();
    _tipText.reset();
    _image.reset();
    defatultIconCreateFunc = nullptr;
    defatultBgCreateFunc = nullptr;
}

}  // namespace game
