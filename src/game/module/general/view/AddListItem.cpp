/*
 * Draws one bonus line as two text fields laid over each other at full row width, kept apart by
 * their left and right alignment. `initUI` creates the fields, and `setData` later fills and
 * colours them from the first entry of its group.
 */
#include "game/module/general/view/AddListItem.h"

#include <vector>

#include "engine/display/JTextField.h"
#include "game/data/type/BuildEffectType.h"
#include "game/module/general/logic/GeneralLogic.h"

namespace game {

AddListItem::AddListItem(double width, double height, uint32_t nameColor, uint32_t valueColor,
                         double fontSize, bool actionColor)
    : _width(width),
      _height(height),
      _nameColor(nameColor),
      _valueColor(valueColor),
      _fontSize(fontSize),
      _actionColor(actionColor) {}

// Worked in whole numbers to avoid rounding: 1205 gives 12 and a rest of 5, so ".0" and then "5"
// make "+12.05%", while 1200 has no rest and gives "+12%".
std::string AddListItem::valueText(uint32_t hundredths) {
    std::string text = "+" + std::to_string(hundredths / 100);
    if (const uint32_t cents = hundredths % 100; cents != 0) {
        text += "." + std::to_string(cents / 10);
        if (cents % 10 != 0) text += std::to_string(cents % 10);
    }
    return text + "%";
}

void AddListItem::initUI() {
    JOpenListItem::initUI();
    for (auto* field : {&_name, &_value}) {
        *field = std::make_shared<engine::JTextField>(_width, _height, "",
                                                      field == &_name ? _nameColor : _valueColor);
        if (_fontSize > 0) (*field)->setFontSize(_fontSize);
        (*field)->setTouchable(false);
        title()->addChild(*field);
    }
    _name->setHAlign(rt::HAlign::Left);
    _value->setHAlign(rt::HAlign::Right);
}

void AddListItem::setData(const std::any& value) {
    JOpenListItem::setData(value);
    const auto* group = std::any_cast<std::vector<GeneralLogic::AddType>>(&value);
    // A value of another type makes the cast return null, and the texts then stay untouched.
    if (!group || group->empty() || group->front().effectType == 0 || !_name || !_value) return;
    _name->setText(BuildEffectType::getEffectTypeName(group->front().effectType));
    _value->setText(valueText(group->front().value));
    const bool grey = _actionColor && group->front().locked;
    // Both colours are set on every fill, so a row that was grey gets its own colours back when
    // reused.
    _name->setColor(grey ? LOCKED_COLOUR : _nameColor);
    _value->setColor(grey ? LOCKED_COLOUR : _valueColor);
}

void AddListItem::clear() {
    JOpenListItem::clear();
    if (!_name || !_value) return;
    _name->setText("");
    _value->setText("");
}

// The colour is kept for later fills, so it may be set before `initUI`.
void AddListItem::setTxtColor(uint32_t value) {
    _nameColor = value;
    if (_name) _name->setColor(value);
}

void AddListItem::setNumColor(uint32_t value) {
    _valueColor = value;
    if (_value) _value->setColor(value);
}

}  // namespace game
