#pragma once

#include <memory>

#include "engine/display/BaseSprite.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

class MaskLoading;

// The top layer of the game root: dialogs shown on the root, the scene
// curtain, the busy mask, and the toasts until the game layer exists. It
// shows the busy mask on "maskLoadingShowHide" with true and removes it with
// false.
class AlertLayer : public engine::BaseSprite {
public:
    AlertLayer();

    // Null while the busy mask is not shown.
    const std::shared_ptr<MaskLoading>& maskLoading() const { return _mask; }

    void dispose() override;

private:
    void showMask(bool show);

    std::shared_ptr<MaskLoading> _mask;
    rt::ScopedListener _maskListener;
};

}  // namespace game
