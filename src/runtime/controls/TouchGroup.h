#pragma once

#include "runtime/display/Sprite.h"

namespace rt {

// A sprite that takes the touches of its children as its own: the hit
// target is the group, never a child. Controls keep swappable skins in one,
// so a touch keeps its target when the pressed look replaces the normal one.
class TouchGroup : public Sprite {
public:
    DisplayObject* hitTest(const Point& localPoint) override {
        return DisplayObjectContainer::hitTest(localPoint) ? this : nullptr;
    }
};

}  // namespace rt
