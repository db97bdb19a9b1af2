/*
 * Shows the chest button while the first chest in the store's activity list has time left, and
 * opens the claim dialog on a tap. update() reads the store and keeps the end time, after which a
 * one-second listener compares that kept time with the clock and hides the button when it is
 * reached. Visibility changes go through show(), which also tells listeners.
 */
#include "game/module/mainUI/view/chest/CompensateButton.h"

#include "engine/configs/StageConstants.h"
#include "engine/core/Pools.h"
#include "engine/display/JAlert.h"
#include "engine/display/RenderParams.h"
#include "game/customUI/alert/NewBg.h"
#include "game/data/datas/ChestCDData.h"
#include "game/data/type/EventType.h"
#include "game/module/mainUI/view/HudSupport.h"
#include "game/module/mainUI/view/chest/CompensateSuspend.h"
#include "game/utils/TouchUtils.h"

namespace game {

namespace {
constexpr const char* TAP = "compensateButtonTap";
}

CompensateButton::CompensateButton() : MovieClipButton(EFFECT) {
    setName("compensateButton");  // for the desktop's control input
    setText(HudSupport::word("activity.awardGift"));
    play();
    _registration = InterFaceRegistration(this);
}

// The tap is registered here and not in the constructor, because shared_from_this() needs a shared
// pointer that already owns the button.
void CompensateButton::initialize() {
    TouchUtils::addEventListener(
        TAP, [this](rt::Event&) { onTap(); },
        std::static_pointer_cast<rt::DisplayObject>(shared_from_this()));
    update();
}

// The event goes out even when the value is the same as before, so listeners must cope with
// repeats.
void CompensateButton::show(bool value) {
    setVisible(value);
    dispatchEventWith(CHANGE);
}

void CompensateButton::update() {
    const ChestCDData& chests = ChestCDData::getInstance();
    auto first = chests.listAct().empty() ? nullptr : chests.getActChestCDDataVo(chests.listAct().front());
    if (!first) {
        show(false);
        return;
    }
    _endTime = first->nEndTime;
    // End times are in seconds and the clock in milliseconds: an end of 1700 is compared as
    // 1700000. An end equal to now counts as over.
    if (_endTime * 1000 <= HudSupport::nowMs()) {
        show(false);
        _tick.reset();
        return;
    }
    show(true);
    auto bus = engine::Pools::eventDispatcher;
    if (!bus) return;
    // Assigning replaces the listener of an earlier update(), so repeated updates do not pile up
    // ticks.
    _tick = bus->addEventListener(EventType::TIME_UP_ONE_SECOUND, [this](rt::Event&) {
        if (_endTime * 1000 > HudSupport::nowMs()) return;
        show(false);
        _tick.reset();
    });
}

void CompensateButton::dataDispose() {
    // The chest store may clear after this view in the same broadcast: nothing is read from it.
    _tick.reset();
    _endTime = 0;
    show(false);
}

void CompensateButton::onTap() {
    engine::JAlert::showRender<CompensateSuspend>(
        engine::RenderParams{{"renderWidth", 600.0},
                             {"renderHeight", engine::StageConstants::stageHeight / 2},
                             {"bgclass", engine::AlertBgFactory([] { return std::make_shared<NewBg>(); })}});
}

// The tap is removed under the same name and object it was registered with, before the base class
// is disposed.
void CompensateButton::dispose() {
    _tick.reset();
    _registration.reset();
    TouchUtils::removeEventListener(TAP, {}, std::static_pointer_cast<rt::DisplayObject>(shared_from_this()));
    MovieClipButton::dispose();
}

}  // namespace game
