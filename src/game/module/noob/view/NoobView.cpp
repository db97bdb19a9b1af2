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

void NoobView::resetForTests() {
    if (_mask) _mask->removeFromParent();
    _mask.reset();
    _layer.reset();
}

}  // namespace game
