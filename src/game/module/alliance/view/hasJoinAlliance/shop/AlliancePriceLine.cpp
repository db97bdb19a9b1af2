#include "game/module/alliance/view/hasJoinAlliance/shop/AlliancePriceLine.h"

#include <algorithm>

#include "engine/core/Pools.h"
#include "engine/display/JImage.h"
#include "engine/display/JTextField.h"

namespace game {

AlliancePriceLine::AlliancePriceLine(const std::string& iconUrl, double iconSize, double width) {
    setTouchable(false);
    _icon = std::make_shared<engine::JImage>();
    // An empty image has no size to set: the picture is scaled to the line once it arrives (at its
    // own size it covered the amount).
    _icon->setCompleteFun([icon = std::weak_ptr<engine::JImage>(_icon), iconSize] {
        auto shown = icon.lock();
        if (!shown || !shown->image() || shown->image()->width() <= 0 || shown->image()->height() <= 0)
            return;
        shown->setScaleX(iconSize / shown->image()->width());
        shown->setScaleY(iconSize / shown->image()->height());
    });
    addChild(_icon);
    if (!iconUrl.empty() && engine::Pools::resource) _icon->setUrl(iconUrl);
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
