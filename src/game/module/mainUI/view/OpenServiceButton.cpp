/*
 * A ready-made animated button that plays from construction and, once initialize has run, asks for
 * the ActivityInfoMedia panel on each tap.
 */
#include "game/module/mainUI/view/OpenServiceButton.h"

#include "engine/display/JTextField.h"
#include "game/common/PanelClass.h"
#include "game/common/ViewManager.h"
#include "game/module/mainUI/view/HudSupport.h"
#include "game/module/mainUI/view/activityInfo/ActivityInfoMedia.h"
#include "game/utils/TouchUtils.h"

namespace game {

namespace {
constexpr const char* TAP = "openServiceTap";
}

OpenServiceButton::OpenServiceButton() : MovieClipButton(EFFECT) {
    setName(NAME);
    setText(HudSupport::word("activity.openServiceGift"));
    caption()->moveBgTo(0, -4);
    play();
}

void OpenServiceButton::initialize() {
    // shared_from_this needs an owning shared pointer, which doesn't exist yet in the constructor,
    // so the tap is registered here.
    TouchUtils::addEventListener(
        TAP, [this](rt::Event&) { onTap(); },
        std::static_pointer_cast<rt::DisplayObject>(shared_from_this()));
}

void OpenServiceButton::onTap() {
    HudSupport::dispatch(ViewManager::ADD_PANEL, PanelClass::of<ActivityInfoMedia>());
}

void OpenServiceButton::dispose() {
    // Uses the same key and target as initialize, before the base class disposes the sprite.
    TouchUtils::removeEventListener(TAP, {}, std::static_pointer_cast<rt::DisplayObject>(shared_from_this()));
    MovieClipButton::dispose();
}

}  // namespace game
