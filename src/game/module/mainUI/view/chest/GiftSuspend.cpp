/*
 * Shows the timed chest's pop-up, first as a countdown and then as an opened chest with its first
 * item. showRender builds the widgets for both states and enters one of them; update() runs the
 * countdown and passes to updateOpen() when time is up. The move is one way: once _ready is set,
 * update() does nothing for the rest of the pop-up's life. The button sends the open request only
 * in the ready state, and closes the pop-up in either.
 */
#include "game/module/mainUI/view/chest/GiftSuspend.h"

#include "engine/core/Pools.h"
#include "engine/display/JIcon.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "engine/display/SkinAssets.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "game/customUI/alert/JAlertBg.h"
#include "game/customUI/button/YellowButton.h"
#include "game/customUI/others/TitleRed.h"
#include "game/data/CityData.h"
#include "game/data/datas/ChestCDData.h"
#include "game/data/tables/ItemCfgLogic.h"
#include "game/data/type/CdFlag.h"
#include "game/data/type/EventType.h"
#include "game/module/city/logic/ChestCDNetLogic.h"
#include "game/module/mainUI/view/HudSupport.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"

namespace game {

GiftSuspend::GiftSuspend() : SuspendRender(600, 600) {
    _suspendId = ID;
}

// In seconds, 0 without a player, which update() takes as a countdown already over.
double GiftSuspend::endTime() const {
    return CityData::player ? CityData::player->chestCDEndTime : 0;
}

void GiftSuspend::showRender(const std::any& data) {
    SuspendRender::showRender(data);
    const double w = renderWidth(), h = renderHeight();
    auto bg = engine::SkinAssets::s9("s9_heroLevBg", w, h);
    // Index 0 puts the background beneath whatever the base class has already added.
    addChildAt(bg, 0);
    if (_alertBg) _alertBg->setVisible(false);
    _title = std::make_shared<TitleRed>(HudSupport::word("chest.mysticalChest"), w * 0.6, w * 0.5);
    _title->setX((w - _title->width()) / 2);
    _title->setY(10);
    addChild(_title);
    _des = HudSupport::label(w - 80, 50, HudSupport::word("chest.mysticalChestDes"), 16, 0x805946);
    _des->setHAlign(rt::HAlign::Center);
    _des->setX(40);
    _des->setY(70);
    addChild(_des);
    _chest = engine::SkinAssets::image("img_chest");
    _chest->setScaleX(1.5);
    _chest->setScaleY(1.5);
    _chest->setX((w - _chest->width()) / 2);
    _chest->setY(130);
    addChild(_chest);
    _chestOpen = engine::SkinAssets::image("img_chestOpen");
    _chestOpen->setX((w - _chestOpen->width()) / 2);
    _chestOpen->setY(110);
    _chestOpen->setVisible(false);
    addChild(_chestOpen);
    _icon = engine::JUnit::create<engine::JIcon>();
    _icon->setIconSize(118, 118);
    _icon->setX((w - 118) / 2);
    _icon->setY(_chestOpen->y() + 20);
    addChild(_icon);
    // The zeros are a placeholder: update() or updateOpen() below writes the real text.
    _line = HudSupport::label(w - 40, 30, "00:00", 20);
    _line->setHAlign(rt::HAlign::Center);
    _line->setX(20);
    _line->setY(h - 120);
    addChild(_line);
    _button = std::make_shared<YellowButton>(HudSupport::word("chest.confirmChest"), 320, 60);
    _button->setName("giftChestButton");  // for the desktop's control input
    _button->setX((w - 320) / 2);
    _button->setY(h - 80);
    addChild(_button);
    _button->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onButton(); });
    // Registered after the widgets exist, as update() and updateOpen() write to them. Their checks
    // on _line cover calls made before showRender.
    _registration = InterFaceRegistration(this);
    const engine::RenderParams* params = engine::RenderParams::from(data);
    // An opener that says the chest is ready is believed without looking at the end time;
    // otherwise update() checks the clock itself.
    if (params && params->flag("isOpen", false))
        updateOpen();
    else
        update();
}

void GiftSuspend::update() {
    if (_ready || !_line) return;
    if (endTime() * 1000 <= HudSupport::nowMs()) {
        updateOpen();
        return;
    }
    _line->setText(HudSupport::word("chest.remainTimeChest") + HudSupport::minutesSeconds(endTime()));
    // update() is also the tick's handler, so the flag keeps it from subscribing again each
    // second.
    if (!_ticking) {
        _ticking = true;
        if (auto bus = engine::Pools::eventDispatcher)
            _tick = bus->addEventListener(EventType::TIME_UP_ONE_SECOUND, [this](rt::Event&) { update(); });
    }
}

void GiftSuspend::updateOpen() {
    if (!_line) return;
    // The listener and its flag are cleared together, since the flag stands for a countdown that
    // has been started.
    _tick.reset();
    _ticking = false;
    // updateOpen() can run more than once, so the closed chest is lowered only the first time,
    // from y 130 to 180; without the check it would sink another 50 with each call.
    if (!_ready) _chest->setY(_chest->y() + 50);
    _ready = true;
    const ChestCDData& chests = ChestCDData::getInstance();
    // _ready is already set by now, so with no chest data the button still sends the open request.
    // The texts and pictures stay as they were until a later updateOpen() finds an entry.
    if (chests.list().empty()) return;
    auto entry = chests.getChestCDDataVo(chests.list().front());
    if (!entry) return;
    _chestOpen->setVisible(true);
    // An item missing from the table keeps the icon and the line unchanged, but the title,
    // description and button still change to the ready look.
    if (auto row = ItemCfgLogic::getItemCfgVoByVimmoId(entry->idItemType)) {
        _icon->setUrl(ItemCfgLogic::iconUrl(*row));
        std::string name = HudSupport::name(row->name);
        if (row->subType == 2) name += std::to_string(entry->nItemData1);
        // The count comes first here: 5 of an item named Gem reads "5 x Gem". For subType 2 with
        // nItemData1 at 3 it reads "5 x Gem3".
        _line->setText(std::to_string(entry->nItemAmount) + " x " + name);
    }
    _des->setText(HudSupport::word("chest.congratulationChestDes"));
    _title->setText(HudSupport::word("chest.congratulationChest"));
    _button->changeSkin("skin", engine::SkinAssets::s9("s9_btn_Green", 320, 60));
    _button->setText(HudSupport::word("chest.receiveChest"));
}

void GiftSuspend::onButton() {
    // The chest stays ready until a new window comes, so a pop-up opened again before the open's
    // answer sends nothing; its button still closes it, being the pop-up's only way out.
    auto& locks = engine::ButtonCoolDownManager::getInstatnce();
    // During the countdown this is skipped and the button only closes the pop-up. The cooldown
    // starts after a request is sent, so closing alone does not hold back a later one.
    if (_ready && !locks.isCoolDown(CdFlag::CHEST)) {
        ChestCDNetLogic::openChest();
        locks.coolDown(CdFlag::CHEST);
    }
    dispatchClose();
}

// The tick and the registration are dropped before the base class is disposed, so neither calls
// into a pop-up that is half taken down.
void GiftSuspend::dispose() {
    _tick.reset();
    _registration.reset();
    SuspendRender::dispose();
}

}  // namespace game
