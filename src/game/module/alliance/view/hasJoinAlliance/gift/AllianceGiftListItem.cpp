/*
 * Shows one alliance gift as a row and turns its button into the request that fits the gift's
 * state. setData gets a gift id, clears the row, then fills it from the gift's record and its
 * configuration row. A closed gift shows a countdown and an open button; an opened one shows its
 * awards, and one in another state its awards with an expired mark, both with a clear button. The
 * id and state kept from that fill are what onButton later acts on, so they must be reset whenever
 * the shown gift is.
 */
#include "game/module/alliance/view/hasJoinAlliance/gift/AllianceGiftListItem.h"

#include <algorithm>

#include "engine/core/Pools.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "engine/utils/TimerUtils.h"
#include "game/common/ItemTexts.h"
#include "game/customUI/button/GreenButton.h"
#include "game/data/HeartBeat.h"
#include "game/data/MyStaticData.h"
#include "game/data/tables/ItemCfgLogic.h"
#include "game/data/type/CdFlag.h"
#include "game/data/type/EventType.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/alliance/data/AllianceGiftInfoData.h"
#include "game/module/alliance/logic/AllianceGiftNetLogic.h"
#include "game/module/alliance/view/hasJoinAlliance/gift/GiftUnit.h"
#include "game/net/core/LanguageText.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr uint32_t GOLD = 0xFFE27A, PALE = 0xFFF2CC, WARNING = 0xFF3B30;
constexpr double SIDE = 10, LINE_HEIGHT = 26;
constexpr const char* RED_SKIN = "s9_btn_Red";
constexpr const char* WORDS = "alliance.hasJoinAlliance.allianceGift.";

std::string word(const std::string& key) {
    return languageText(WORDS + key);
}

std::shared_ptr<const ItemCfgVo> itemRow(uint32_t id) {
    return ItemCfgLogic::getItemCfgVoByVimmoId(id);
}

std::string giftIcon(const GiftCfgVo& row) {
    return row.catalog + "/" + std::to_string(row.icon) + ".img";
}

}  // namespace

void AllianceGiftListItem::initUI() {
    engine::JOpenListItem::initUI();
    auto bg = engine::SkinAssets::s9("s9_TimeQueueItemBg", _width, HEIGHT);
    bg->setTouchable(false);
    _title->addChild(bg);
    _icon = engine::JUnit::create<GiftUnit>();
    _icon->setTouchable(false);
    _icon->setX(SIDE);
    _icon->setY(std::max(0.0, (HEIGHT - _icon->height()) / 2));
    _title->addChild(_icon);
    // The image may be missing, so each later use checks it. It is added after the icon and so
    // lies over it, centred.
    _expired = engine::SkinAssets::image("img_No");
    if (_expired) {
        _expired->setTouchable(false);
        _expired->setX(_icon->x() + (_icon->width() - _expired->width()) / 2);
        _expired->setY(_icon->y() + (_icon->height() - _expired->height()) / 2);
        _expired->setVisible(false);
        _title->addChild(_expired);
    }
    const double left = _icon->x() + _icon->width() + SIDE;
    const double textWidth = std::max(1.0, _width - left - BUTTON_WIDTH - 2 * SIDE);
    auto text = [&](double y, double size, uint32_t colour) {
        auto field = engine::JTextField::line(textWidth, LINE_HEIGHT, size, colour);
        field->setHAlign(rt::HAlign::Left);
        field->setX(left);
        field->setY(y);
        _title->addChild(field);
        return field;
    };
    _name = text(8, 20, GOLD);
    // Lines step by 26 + 4 = 30, so the three stand at y 8, 38 and 68.
    _second = text(8 + LINE_HEIGHT + 4, 16, PALE);
    _third = text(8 + 2 * (LINE_HEIGHT + 4), 16, PALE);
    _button = std::make_shared<GreenButton>(word("open"), BUTTON_WIDTH, BUTTON_HEIGHT);
    _button->setCoolDown(engine::JButton::LATE_COOL_DOWN);
    _button->setCdFlag(CdFlag::GIFT);
    _button->setX(_width - SIDE - BUTTON_WIDTH);
    _button->setY((HEIGHT - BUTTON_HEIGHT) / 2);
    _buttonListener =
        _button->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onButton(); });
    _title->addChild(_button);
}

void AllianceGiftListItem::setData(const std::any& value) {
    engine::JOpenListItem::setData(value);
    const int32_t* id = std::any_cast<int32_t>(&value);
    // any_cast accepts int32_t only; other data returns before anything shown is reset. The button
    // test covers a call made before initUI.
    if (!id || !_button) return;
    // Everything shown comes from this gift alone.
    resetShown();
    const auto gift = AllianceGiftInfoData::getInstance().getGiftVo(*id);
    const auto config = MyStaticData::current();
    const auto row = gift && config ? config->gift.get(gift->nGiftData1) : nullptr;
    // Without its record or its gift row the row stays cleared, and its button acts on nothing.
    if (!row) return;
    _icon->setUrl(giftIcon(*row));
    _name->setText(TypeTexts::dbName(row->name));
    _giftId = gift->idGift;
    // Held as int32_t so that it can also take NO_STATE, the mark of a row without a gift.
    _state = static_cast<int32_t>(gift->sState);
    _button->setName(BUTTON_PREFIX + std::to_string(_giftId));  // for the desktop's control input
    const bool closed = gift->sState == AllianceGiftInfoVo::STATE_CLOSED;
    _button->setText(word(closed ? "open" : "clear"));
    _button->changeSkin(
        "skin", engine::SkinAssets::s9(closed ? GreenButton::SKIN : RED_SKIN, BUTTON_WIDTH, BUTTON_HEIGHT));
    _third->setVisible(!closed);
    if (closed) {
        _expiresAt = gift->nExpiredTime;
        // Drawn at once, as the first tick may be up to a second away.
        showCountdown();
        if (!_tick && engine::Pools::eventDispatcher)
            _tick = engine::Pools::eventDispatcher->addEventListener(EventType::TIME_UP_ONE_SECOUND,
                                                                     [this](rt::Event&) { showCountdown(); });
    } else {
        stopCountdown();
    }
    showAwards(*gift);
}

void AllianceGiftListItem::showAwards(const AllianceGiftInfoVo& gift) {
    const auto first = itemRow(gift.nAwardType1Data1);
    // An unknown first award leaves both lines blank, even if the second is known. An unknown
    // second award is merely left out; with both, the line reads like "A x 2,B x 3".
    if (!first || gift.sState == AllianceGiftInfoVo::STATE_CLOSED) return;
    std::string awards =
        ItemTexts::displayName(*first, gift.nAwardType1Data3) + " x " + std::to_string(gift.nAwardType1Data2);
    if (const auto second = itemRow(gift.nAwardType2Data1))
        awards += "," + TypeTexts::dbName(second->name) + " x " + std::to_string(gift.nAwardType2Data2);
    _second->setText(awards);
    if (gift.sState == AllianceGiftInfoVo::STATE_OPENED) {
        _icon->setUrl(ItemCfgLogic::iconUrl(*first));
        _third->setText("+" + std::to_string(gift.nAwardGiftExp) + word("giftPoint"));
        return;
    }
    // Reached by every state other than closed and opened, which is thus shown as run out.
    if (_expired) _expired->setVisible(true);
    _third->setColor(WARNING);
    _third->setText(word("timeOver"));
}

void AllianceGiftListItem::showCountdown() {
    if (!_second) return;
    const double now = static_cast<double>(HeartBeat::getInstance().systemDate());
    // The expiry is kept in seconds and the clock in milliseconds, so 1700 becomes 1700000. The
    // product is formed in double and cannot overflow an integer type.
    _second->setText(engine::TimerUtils::getDayAndTime(now, double(_expiresAt) * 1000));
}

void AllianceGiftListItem::stopCountdown() {
    _tick.reset();
}

void AllianceGiftListItem::clear() {
    engine::JOpenListItem::clear();
    resetShown();
}

// Brings the row back to showing no gift; the null tests let it run before initUI has built the
// fields. The countdown has to stop as well, since a later tick would write the old gift's time
// into the emptied line.
void AllianceGiftListItem::resetShown() {
    stopCountdown();
    if (_expired) _expired->setVisible(false);
    if (_third) {
        _third->setText("");
        _third->setColor(PALE);
    }
    if (_name) _name->setText("");
    if (_second) _second->setText("");
    if (_button) {
        _button->changeSkin("skin", engine::SkinAssets::s9(GreenButton::SKIN, BUTTON_WIDTH, BUTTON_HEIGHT));
        _button->setEnabled(true);
        _button->setName("");
    }
    if (_icon) _icon->setUrl("");
    // A reused row must not act on the gift it showed before.
    _giftId = 0;
    _state = NO_STATE;
}

void AllianceGiftListItem::onButton() {
    // A cleared row still has an enabled button, so a tap on it is stopped here.
    if (_state == NO_STATE) return;
    if (_state == static_cast<int32_t>(AllianceGiftInfoVo::STATE_CLOSED))
        AllianceGiftNetLogic::openAllianceGift(_giftId);
    else
        AllianceGiftNetLogic::delAllianceGift(_giftId);
    // Locks the buttons of the other gift rows as well, as they share this flag.
    engine::ButtonCoolDownManager::getInstatnce().coolDown(CdFlag::GIFT);
}

void AllianceGiftListItem::dispose() {
    if (isDisposed()) return;
    // The tick and the button listener both capture this, so they end before the fields they use
    // are released.
    stopCountdown();
    _buttonListener.reset();
    if (_button) _button->dispose();
    if (_icon) _icon->dispose();
    _button.reset();
    _icon.reset();
    _expired.reset();
    _name.reset();
    _second.reset();
    _third.reset();
    engine::JOpenListItem::dispose();
}

}  // namespace game
