#pragma once

#include <algorithm>

#include "engine/display/JIcon.h"
#include "engine/display/JImage.h"

namespace game {

// The base of the equipment cells (forge, hero slots, gem stones), which
// pass their own skins. Make it with `JUnit::create<EquipUnit>(...)`.
class EquipUnit : public engine::JIcon {
public:
    explicit EquipUnit(rt::DisplayObjectPtr skin = nullptr, rt::DisplayObjectPtr selectSkin = nullptr,
                       rt::DisplayObjectPtr disabledSkin = nullptr)
        : engine::JIcon(std::move(skin), std::move(selectSkin), std::move(disabledSkin)) {}

protected:
    // Centres the loaded picture on the quality frame, shrinking a larger one into it.
    void fitIconTo(const rt::DisplayObject& frame) {
        if (!_icon || _icon->parent() != this) return;
        const double width = _icon->width() / _icon->scaleX(), height = _icon->height() / _icon->scaleY();
        if (width > 0 && height > 0) {
            const double fit = std::min(1.0, std::min(frame.width() / width, frame.height() / height));
            _icon->setScaleX(fit);
            _icon->setScaleY(fit);
        }
        _icon->setX(frame.x() + (frame.width() - _icon->width()) / 2);
        _icon->setY(frame.y() + (frame.height() - _icon->height()) / 2);
    }
};

}  // namespace game
