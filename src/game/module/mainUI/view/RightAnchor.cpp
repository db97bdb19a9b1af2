#include "game/module/mainUI/view/RightAnchor.h"

#include <algorithm>

#include "engine/configs/StageConstants.h"
#include "runtime/display/DisplayObject.h"

namespace game {

double RightAnchor::layoutWidth() {
    return std::max(engine::StageConstants::stageWidth, engine::StageConstants::stageHeight);
}

RightAnchor::RightAnchor(double rowLeft, double minLeft)
    : _layoutWidth(layoutWidth()), _stageWidth(engine::StageConstants::stageWidth) {
    const double rowWidth = _layoutWidth - rowLeft;
    const double room = _stageWidth - minLeft;
    if (rowWidth > room && rowWidth > 0) _scale = std::max(0.0, room) / rowWidth;
}

void RightAnchor::place(rt::DisplayObject& child) const {
    // The pivot is scaled with the child, so the left edge lands where the
    // distance from the right edge says.
    const double left = child.x() - child.pivotX();
    child.setX(_stageWidth - (_layoutWidth - left) * _scale + child.pivotX() * _scale);
    if (_scale != 1) {
        child.setScaleX(child.scaleX() * _scale);
        child.setScaleY(child.scaleY() * _scale);
    }
}

}  // namespace game
