/*
 * Switches the timed chest's button between a countdown and a ready state, both decided in
 * update() from the player's chest end time. While counting, a one-second listener calls update()
 * again until the end is reached; then the listener is dropped and the button plays. A tap opens
 * the pop-up in the state the button shows.
 */
#include "game/module/mainUI/view/chest/GiftButton.h"

#include "engine/configs/StageConstants.h"
#include "engine/core/Pools.h"
#include "engine/display/RenderParams.h"
#include "game/customUI/suspend/Suspend.h"
#include "game/data/CityData.h"
#include "game/data/type/EventType.h"
#include "game/module/mainUI/view/HudSupport.h"
#include "game/module/mainUI/view/chest/GiftSuspend.h"
#include "game/utils/TouchUtils.h"

namespace game {

namespace {
constexpr const char* TAP = "giftButtonTap";
}

GiftButton::GiftButton() : MovieClipButton(EFFECT) {
    setName("giftButton");  // for the desktop's control input
    _registration = InterFaceRegistration(this);
    // As if ready before, so that a countdown starts listening to the tick.
    update();
}

void GiftButton::initialize() {
    TouchUtils::addEventListener(
        TAP, [this](rt::Event&) { onTap(); },
        std::static_pointer_cast<rt::DisplayObject>(shared_from_this()));
}

void GiftButton::update() {
    const PlayerVo* player = CityData::player.get();
    // Without a player the end is 0, which counts as long past, so the button reads as ready.
    const double end = player ? player->chestCDEndTime : 0;
    if (end * 1000 <= HudSupport::nowMs()) {
        _ready = true;
        play();
        // Ticking stops here; a new countdown starts only when update() is called from elsewhere
        // with a later end time.
        _tick.reset();
        setText(HudSupport::word("activity.clickGetAward"));
        return;
    }
    stop();
    // Listens only on the change from ready to counting. The update() calls made by the tick find
    // _ready false and leave the listener as it is.
    if (_ready)
        if (auto bus = engine::Pools::eventDispatcher)
            _tick = bus->addEventListener(EventType::TIME_UP_ONE_SECOUND, [this](rt::Event&) { update(); });
    _ready = false;
    setText(HudSupport::minutesSeconds(end));
}

// The size follows the stage: 640 by 960 gives a pop-up of 540 by 920. isOpen passes on the
// button's state, so the pop-up can skip its countdown.
void GiftButton::onTap() {
    const double w = engine::StageConstants::stageWidth, h = engine::StageConstants::stageHeight;
    Suspend::showRender<GiftSuspend>(engine::RenderParams{{"clickClose", false},
                                                          {"backTouchable", true},
                                                          {"width", w - 100},
                                                          {"height", h - 40},
                                                          {"isOpen", _ready}});
}

void GiftButton::dispose() {
    _tick.reset();
    _registration.reset();
    TouchUtils::removeEventListener(TAP, {}, std::static_pointer_cast<rt::DisplayObject>(shared_from_this()));
    MovieClipButton::dispose();
}

}  // namespace game
