/*
 * Keeps one busy mask in step with a true/false event: the constructor subscribes, and each valid
 * event goes to showMask, which creates or tears down the mask.
 */
#include "game/AlertLayer.h"

#include "engine/core/Pools.h"
#include "game/MaskLoading.h"
#include "game/data/type/EventType.h"
#include "runtime/app/Log.h"

namespace game {

AlertLayer::AlertLayer() {
    auto bus = engine::Pools::eventDispatcher;
    if (!bus) return;
    _maskListener = bus->addEventListener(EventType::MASK_LOADING_SHOW_HIDE, [this](rt::Event& e) {
        const bool* show = std::any_cast<bool>(&e.data());
        if (!show) {
            rt::traceError("AlertLayer: \"maskLoadingShowHide\" without true or false is ignored");
            return;
        }
        showMask(*show);
    });
}

void AlertLayer::showMask(bool show) {
    if (show) {
        if (!_mask) _mask = std::make_shared<MaskLoading>();
        // A repeated true reuses the held mask, so one false is enough to remove it.
        addChild(_mask);
        return;
    }
    if (!_mask) return;
    _mask->removeFromParent();
    _mask->dispose();
    _mask.reset();
}

void AlertLayer::dispose() {
    // Unsubscribing comes first, so no later event can create a mask during teardown.
    _maskListener.reset();
    showMask(false);
    engine::BaseSprite::dispose();
}

}  // namespace game
