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
        *field = std::make_shared<engine::JTextField>(_width / 2, _height, "",
                                                      field == &_name ? _nameColor : _valueColor);
        if (_fontSize > 0) (*field)->setFontSize(_fontSize);
        (*field)->setTouchable(false);
        title()->addChild(*field);
    }
    _name->setHAlign(rt::HAlign::Left);
    _value->setHAlign(rt::HAlign::Right);
    _value->setX(_width / 2);
}

void AddListItem::setData(const std::any& value) {
    JOpenListItem::setData(value);
    const auto* group = std::any_cast<std::vector<GeneralLogic::AddType>>(&value);
    const bool shown = group && !group->empty() && group->front().effectType != 0;
    if (!_name || !_value) return;
    _name->setText(shown ? BuildEffectType::getEffectTypeName(group->front().effectType) : "");
    _value->setText(shown ? valueText(group->front().value) : "");
    const bool grey = shown && _actionColor && group->front().locked;
    _name->setColor(grey ? LOCKED_COLOUR : _nameColor);
    _value->setColor(grey ? LOCKED_COLOUR : _valueColor);
}

}  // namespace game
