#pragma once

#include <memory>

#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/IDataDispose.h"
#include "game/interfaces/IPayGift.h"
#include "game/module/mainUI/view/MovieClipButton.h"
#include "game/pusher/interfaces/IPusherCharge.h"

namespace rt {
class Image;
}

namespace game {

// The city column's hot-sale button: hidden until a gift pack is listed
// while charging is on, then shown until charging is switched off or the
// account logs out. A tap outside the tutorial opens the hot-sale gift dialog.
class HotButton : public MovieClipButton, public IPayGift, public IPusherCharge, public IDataDispose {
public:
    static constexpr uint32_t EFFECT = 10008;

    HotButton();
    // Registers the tap and the notices; call once held by a shared pointer.
    void initialize() override;
    void updateGift() override;
    void pusherCharge() override { updateGift(); }
    // Hidden again: the packs it was shown for were the account's.
    void dataDispose() override;
    void onTap();
    void dispose() override;

private:
    std::shared_ptr<rt::Image> _plate;
    InterFaceRegistration _registration;
};

}  // namespace game
