/*
 * Runs a button that rocks to draw attention, carries a number and a gift mark, and opens the time
 * queue overview when tapped. `shake` starts a cycle of rocking, pausing and rocking again that
 * lasts until `stopShake` is called from outside or the button is gone. The tween and the delayed
 * restart are kept as members so that either phase can be cancelled.
 */
#include "game/module/city/panel/TaskReceiveButton.h"

#include <vector>

#include "engine/configs/StageConstants.h"
#include "engine/core/Pools.h"
#include "engine/display/SkinAssets.h"
#include "game/common/PanelClass.h"
#include "game/common/ViewManager.h"
#include "game/customUI/others/JTips.h"
#include "game/data/datas/LivenessData.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/city/panel/time/TimeQueueMediator.h"
#include "game/module/noob/data/NoobData.h"
#include "runtime/anim/DelayedCall.h"
#include "runtime/anim/Juggler.h"
#include "runtime/anim/Transitions.h"
#include "runtime/anim/Tween.h"
#include "runtime/display/Image.h"

namespace game {

TaskReceiveButton::TaskReceiveButton()
    : engine::JButton(engine::SkinAssets::image("img_taskReceive"), TypeTexts::word("smallTips")) {
    // The pivot sits at the middle of the width, 20 above the bottom edge, so the button swings
    // about its foot.
    setPivotX(offX());
    setPivotY(offY());
    _tips = std::make_shared<JTips>();
    _tips->setX(buttonWidth() - 20);
    _tips->setValue(0);
    content()->addChild(_tips);
    _gift = engine::SkinAssets::image("img_gift");
    _gift->setX(-_gift->width() / 4);
    _gift->setY(-_gift->height() / 4);
    _gift->setTouchable(false);
    _gift->setVisible(false);
    content()->addChild(_gift);
    addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onTap(); });
    _registration = InterFaceRegistration(this);
    updateLiveness();
}

double TaskReceiveButton::offX() const {
    return buttonWidth() / 2;
}

double TaskReceiveButton::offY() const {
    return buttonHeight() - 20;
}

// Ends any earlier cycle first, so repeated calls leave one tween and no stale restart. The number
// is set even when there is no juggler to rock the button.
void TaskReceiveButton::shake(uint32_t value) {
    stopShake(value);
    if (_tips) _tips->setValue(value);
    auto juggler = engine::StageConstants::frameJuggler();
    if (!juggler) return;
    // Starting from the negative angle makes the tween swing through upright to the positive one
    // and back.
    setRotation(-ROCK_ANGLE);
    // Needs the button to be held by a shared pointer already, so `shake` cannot be called from
    // the constructor.
    auto self = std::static_pointer_cast<TaskReceiveButton>(shared_from_this());
    _tween = std::make_shared<rt::Tween>(self, ROCK_TIME, rt::Transitions::EASE_IN_OUT_BACK);
    _tween->animate("rotation", ROCK_ANGLE).setReverse(true).setRepeatCount(ROCK_REPEATS);
    // The callbacks hold the button weakly, so a waiting restart does not keep it alive; once it
    // is gone the cycle simply ends.
    std::weak_ptr<TaskReceiveButton> weak = self;
    _tween->setOnComplete([weak, value] {
        auto button = weak.lock();
        if (!button) return;
        // Sets the button upright for the pause. A `value` above 0 leaves the number showing
        // meanwhile.
        button->stopShake(value);
        auto juggler = engine::StageConstants::frameJuggler();
        if (!juggler) return;
        button->_restart = juggler->delayCall(
            [weak, value] {
                if (auto alive = weak.lock()) alive->shake(value);
            },
            RESTART_SECONDS);
    });
    juggler->add(_tween);
}

// Cancels whichever phase is running and sets the button upright; it may be called when nothing
// runs. Only 0 clears the number, so `shake(3)` passes its 3 through here without a reset.
void TaskReceiveButton::stopShake(uint32_t value) {
    auto juggler = engine::StageConstants::frameJuggler();
    if (_tween) {
        if (juggler) juggler->remove(_tween);
        _tween.reset();
    }
    if (_restart) {
        _restart->cancel();
        if (juggler) juggler->remove(_restart);
        _restart.reset();
    }
    setRotation(0);
    if (value == 0 && _tips) _tips->setValue(0);
}

void TaskReceiveButton::updateLiveness() {
    if (_gift) _gift->setVisible(LivenessData::getInstance().getGameTips() > 0);
}

void TaskReceiveButton::onTap() {
    // While this check answers true, a tap neither closes nor opens a panel.
    if (NoobData::cheakNoPanel()) return;
    auto bus = engine::Pools::eventDispatcher;
    if (!bus) return;
    // The other panels close first; an overview already open stays.
    bus->dispatchEventWith(ViewManager::REMOVE_ALL_PANEL, false,
                           std::vector<PanelClass>{PanelClass::of<TimeQueueMediator>()});
    bus->dispatchEventWith(ViewManager::ADD_PANEL, false, PanelClass::of<TimeQueueMediator>());
}

void TaskReceiveButton::dispose() {
    _registration.reset();
    // Has to come before the button is torn down: it takes the tween and the pending restart off
    // the juggler, so neither acts on a disposed button.
    stopShake(0);
    _tips.reset();
    _gift.reset();
    engine::JButton::dispose();
}

}  // namespace game
