#include "game/module/noob/view/NoobView.h"

#include "engine/configs/StageConstants.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Quad.h"

namespace game {

void NoobView::showMask(bool on) {
    if (!on) {
        if (_mask) _mask->removeFromParent();
        return;
    }
    if (!_layer || maskShown()) return;
    _mask =
        std::make_shared<rt::Quad>(engine::StageConstants::stageWidth, engine::StageConstants::stageHeight);
    _mask->setAlpha(0);       // seen by touches, not drawn
    _layer->addChild(_mask);  // above the tutorial's views
}

bool NoobView::maskShown() {
    return _mask && _layer && _mask->parent() == _layer.get();
}

void NoobView::showArrowRect(const rt::Rectangle& rect, std::optional<std::string>) {
    _arrowRect = rect;
}

void NoobView::showArrow(const rt::Rectangle& rect, int) {
    _arrowRect = rect;
}

void NoobView::hideArrowRect() {
    _arrowRect.reset();
}

void NoobView::resetForTests() {
    _arrowRect.reset();
    if (_mask) _mask->removeFromParent();
    _mask.reset();
    _layer.reset();
}

}  // namespace game
