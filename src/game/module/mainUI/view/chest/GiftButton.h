#pragma once

#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/module/city/interfaces/IChestCreate.h"
#include "game/module/mainUI/view/MovieClipButton.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

// The timed chest's button: counts down (mm:ss) to the chest's end, then
// plays and reads "activity.clickGetAward"; a tap opens its pop-up.
class GiftButton : public MovieClipButton, public IChestCreate {
public:
    static constexpr uint32_t EFFECT = 10002;

    GiftButton();

    // Registers the tap; call once the button is held by a shared pointer.
    void initialize() override;
    void update() override;
    bool ready() const { return _ready; }
    void onTap();

    void dispose() override;

private:
    bool _ready = true;
    rt::ScopedListener _tick;
    InterFaceRegistration _registration;
};

}  // namespace game
