/*
 * Stacks a transparent tap area, an item picture and a label into one day cell, and leaves the
 * state mark to showStateMark().
 */
#include "game/module/dayLogin/view/DayUint.h"

#include "engine/display/JTextField.h"
#include "game/customUI/unit/ItemUnit.h"
#include "game/module/dayLogin/view/DayStateMark.h"
#include "runtime/display/Quad.h"

namespace game {

DayUint::DayUint() {
    // The whole cell takes the tap, the label too.
    auto hit = std::make_shared<rt::Quad>(WIDTH, HEIGHT, 0x000000);
    // Invisible, but still the touch target for the cell.
    hit->setAlpha(0);
    addChild(hit);
    _icon = engine::JUnit::create<ItemUnit>();
    _icon->setTouchable(false);
    addChild(_icon);
    _label = engine::JTextField::line(WIDTH + 20, LABEL_HEIGHT, 18, 0xFFE27A);
    _label->setHAlign(rt::HAlign::Center);
    // The label is 20 wider than the cell, so half of that hangs over each side.
    _label->setX(-10);
    _label->setY(CELL);
    addChild(_label);
}

void DayUint::setUrl(const std::string& url) {
    _icon->setUrl(url);
}

void DayUint::setItemValue(const std::string& text) {
    _label->setText(text);
}

void DayUint::setState(uint32_t value) {
    _state = value;
    // Centred on the square picture, not on the full height with the label.
    showStateMark(*this, _mark, value, CELL, CELL);
}

void DayUint::dispose() {
    if (isDisposed()) return;
    _mark.reset();
    _label.reset();
    _icon.reset();
    rt::Sprite::dispose();
}

}  // namespace game
