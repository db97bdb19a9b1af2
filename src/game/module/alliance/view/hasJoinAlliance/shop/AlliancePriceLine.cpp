#include "game/module/alliance/view/hasJoinAlliance/shop/AlliancePriceLine.h"

#include <algorithm>

#include "engine/core/Pools.h"
#include "engine/display/JImage.h"
#include "engine/display/JTextField.h"

namespace game {

AlliancePriceLine::AlliancePriceLine(const std::string& iconUrl, double iconSize, double width) {
    setTouchable(false);
    _icon = std::make_shared<engine::JImage>();
    if (!iconUrl.empty() && engine::Pools::resource) _icon->setUrl(iconUrl);
    _icon->setWidth(iconSize);
    _icon->setHeight(iconSize);
    addChild(_icon);
    _value = engine::JTextField::line(std::max(1.0, width - iconSize - 4), iconSize, 18, 0xFFFFFF);
    _value->setHAlign(rt::HAlign::Left);
    _value->setX(iconSize + 4);
    addChild(_value);
}

void AlliancePriceLine::setValue(uint64_t value) {
    _value->setText(std::to_string(value));
}

const std::string& AlliancePriceLine::text() const {
    return _value->text();
}

}  // namespace game
