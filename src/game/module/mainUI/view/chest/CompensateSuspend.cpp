/*
 * Lays out the claim dialog from the size it is given, then fills it from the first activity chest
 * in the store. That chest is kept for the dialog's life: the grid, the time bar and the claim all
 * use it, even if the store's list changes meanwhile. A one-second tick redraws the bar and closes
 * the dialog at the chest's end. Claiming closes the dialog first and then sends the request,
 * unless the shared cooldown is still running.
 */
#include "game/module/mainUI/view/chest/CompensateSuspend.h"

#include <algorithm>

#include "engine/core/Pools.h"
#include "engine/display/JFlashText.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "engine/display/SkinAssets.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "engine/utils/TimerUtils.h"
#include "game/customUI/button/CloseButton.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/progress/ProgressTime.h"
#include "game/data/datas/ChestCDData.h"
#include "game/data/type/CdFlag.h"
#include "game/data/type/EventType.h"
#include "game/module/city/logic/ChestCDNetLogic.h"
#include "game/module/mainUI/view/HudSupport.h"
#include "game/module/mainUI/view/chest/CompensateSuspendItemPage.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {
constexpr double MIN_HEIGHT = 420;
constexpr double BOX_TOP = 90;
constexpr double BOX_MARGIN = 20;
constexpr double BOX_BOTTOM = 130;  // the bar and the button under the box
constexpr double CLAIM_WIDTH = 270, CLAIM_HEIGHT = 70;
}  // namespace

CompensateSuspend::CompensateSuspend() : AlertRender(ID) {}

void CompensateSuspend::showRender(const std::any& data) {
    if (const engine::RenderParams* params = engine::RenderParams::from(data)) {
        setRenderWidth(params->number("renderWidth", _renderWidth));
        setRenderHeight(params->number("renderHeight", _renderHeight));
    }
    // A lower height is raised to 420, which leaves the box 420 - 90 - 130 = 200 high; much
    // smaller values would squeeze the grid away.
    const double w = _renderWidth, h = std::max(_renderHeight, MIN_HEIGHT);
    addChild(engine::SkinAssets::s9("s9_panelBg", w, h));
    auto title = HudSupport::label(w, 40, HudSupport::word("activity.awardGift"), 24);
    title->setHAlign(rt::HAlign::Center);
    title->setY(14);
    addChild(title);
    auto des = HudSupport::label(w - 40, 26, HudSupport::word("activity.awardDes"), 16);
    des->setHAlign(rt::HAlign::Center);
    des->setX(20);
    des->setY(56);
    addChild(des);
    const double boxW = w - 2 * BOX_MARGIN, boxH = h - BOX_TOP - BOX_BOTTOM;
    auto box = std::make_shared<rt::Quad>(boxW, boxH, 0x000000);
    box->setAlpha(0.2);
    box->setX(BOX_MARGIN);
    box->setY(BOX_TOP);
    addChild(box);
    // The grid sits 10 inside the box on each side: in a dialog 600 by 480 the box is 560 by 260
    // and the grid 540 by 240.
    _items = std::make_shared<CompensateSuspendItemPage>(boxW - 20, boxH - 20);
    _items->setX(BOX_MARGIN + 10);
    _items->setY(BOX_TOP + 10);
    addChild(_items);
    _bar = std::make_shared<ProgressTime>(w - BAR_INSET, BAR_HEIGHT);
    _bar->setX(BAR_INSET / 2);
    // This works out to h - 120, so the bar ends at h - 93, clear of the claim button that starts
    // at h - 85.
    _bar->setY(BOX_TOP + boxH + 10);
    addChild(_bar);
    _claim = std::make_shared<GreenButton>(HudSupport::word("activity.getAward"), CLAIM_WIDTH, CLAIM_HEIGHT);
    _claim->setX((w - CLAIM_WIDTH) / 2);
    _claim->setY(h - CLAIM_HEIGHT - 15);
    addChild(_claim);
    _claim->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onClaim(); });
    _close = std::make_shared<CloseButton>();
    _close->setX(w - _close->width() - 6);
    _close->setY(6);
    addChild(_close);
    _close->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { close(); });

    // The chest is read once, as the dialog opens.
    const ChestCDData& chests = ChestCDData::getInstance();
    if (!chests.listAct().empty()) _chest = chests.getActChestCDDataVo(chests.listAct().front());
    _items->update(_chest);
    // With no chest the dialog stays open with an empty grid and no tick; both buttons still close
    // it.
    if (!_chest) return;
    if (auto bus = engine::Pools::eventDispatcher)
        _tick = bus->addEventListener(EventType::TIME_UP_ONE_SECOUND, [this](rt::Event&) { tick(); });
    // Fills the bar at once instead of waiting up to a second for the first event. If the chest
    // has already ended, this closes the dialog straight away.
    tick();
}

void CompensateSuspend::tick() {
    if (!_chest) return;
    const double now = HudSupport::nowMs();
    const double end = _chest->nEndTime * 1000.0, start = _chest->nStartTime * 1000.0;
    if (end <= now) {
        // The listener goes before close(), so no further tick reaches a dialog that is closing.
        _tick.reset();
        close();
        return;
    }
    _bar->textField()->setText(engine::TimerUtils::getDayAndTime(now, end));
    // The bar shows the share of time left, so it shrinks: with start 1000, end 1600 and now 1450
    // seconds it is 150 / 600 = 0.25. A chest whose end is not after its start shows a full bar,
    // which avoids dividing by zero or a negative span.
    _bar->setProgress(end > start ? (end - now) / (end - start) : 1);
}

void CompensateSuspend::onClaim() {
    // The local copy keeps the chest alive for the request whatever close() does to the dialog;
    // nothing after close() touches a member.
    auto chest = _chest;
    _tick.reset();
    close();
    // The chest stays in the store until the claim's answer, so a pop-up opened again before it
    // claims nothing; its button still closes it.
    auto& locks = engine::ButtonCoolDownManager::getInstatnce();
    if (!chest || locks.isCoolDown(CdFlag::ACTIVITY_CHEST)) return;
    ChestCDNetLogic::getActivityChest(chest->nData);
    // The cooldown starts only when a request was sent, so a tap that was held back does not
    // lengthen it.
    locks.coolDown(CdFlag::ACTIVITY_CHEST);
}

void CompensateSuspend::dispose() {
    _tick.reset();
    if (_items) _items->dispose();
    if (_bar) _bar->dispose();
    AlertRender::dispose();
}

}  // namespace game
