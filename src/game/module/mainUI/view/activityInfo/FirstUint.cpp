/*
 * Stacks an item cell, a name plate and the name text, and turns touches on the cell into calls of
 * one replaceable handler. The constructor takes the sizes of plate and text from the cell, so the
 * cell is made first. After dispose the parts are null; setters then leave them alone and the size
 * getters return 0.
 */
#include "game/module/mainUI/view/activityInfo/FirstUint.h"

#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/unit/ItemUnit.h"
#include "game/utils/TouchUtils.h"
#include "runtime/display/Image.h"

namespace game {
namespace {

constexpr const char* TAP = "firstUintTap";
constexpr const char* PLATE = "img_firstChargeName";

}  // namespace

FirstUint::FirstUint() {
    _cell = engine::JUnit::create<ItemUnit>();
    addChild(_cell);
    const double w = _cell->width(), h = _cell->height();
    _plate = engine::SkinAssets::image(PLATE);
    _plate->setWidth(w);
    // The plate's bottom edge meets the cell's: a cell 90 high with a plate of 24 puts it at y =
    // 66, and the name takes the same box.
    _plate->setY(h - _plate->height());
    _plate->setTouchable(false);
    addChild(_plate);
    _name = std::make_shared<engine::JTextField>(w, _plate->height(), "", TEXT_COLOR);
    _name->setFontSize(TEXT_SIZE);
    _name->setHAlign(rt::HAlign::Center);
    _name->setVAlign(rt::VAlign::Center);
    _name->setY(_plate->y());
    // Plate and name lie over the cell, so they let touches through to it.
    _name->setTouchable(false);
    addChild(_name);
    TouchUtils::addEventListener(
        TAP, [this](rt::Event&) { tap(); }, _cell);
}

void FirstUint::setUrlValue(const std::string& url) {
    _url = url;
    if (_cell) _cell->setUrl(url);
}

void FirstUint::setTxtValue(const std::string& text) {
    if (_name) _name->setText(text);
}

const std::string& FirstUint::txtValue() const {
    // The getter returns a reference, so the fallback has to outlive the call.
    static const std::string none;
    return _name ? _name->text() : none;
}

void FirstUint::setTxtColor(uint32_t color) {
    if (_name) _name->setColor(color);
}

void FirstUint::setTxtSize(double size) {
    if (_name) _name->setFontSize(size);
}

void FirstUint::tap() {
    if (_onTap) _onTap();
}

double FirstUint::cellWidth() const {
    return _cell ? _cell->width() : 0;
}

double FirstUint::cellHeight() const {
    return _cell ? _cell->height() : 0;
}

void FirstUint::dispose() {
    if (isDisposed()) return;
    _onTap = nullptr;
    // The listener captures this and is removed while _cell still names its target.
    if (_cell) TouchUtils::removeEventListener(TAP, {}, _cell);
    _cell.reset();
    _plate.reset();
    _name.reset();
    rt::Sprite::dispose();
}

}  // namespace game
