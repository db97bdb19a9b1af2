/*
 * Shows one good of the honor shop and sends the request that its button stands for. setData
 * resolves the position to a good, reads its wishes from the alliance store and picks the button's
 * form. The form is kept in _mode, and onButton acts on that stored form, so text, lock and action
 * change together in setBtnName. Later changes come in through updateInfo for a single answer or
 * refreshWishes for a general reread, and both work on the good kept in _goods.
 */
#include "game/module/alliance/view/hasJoinAlliance/shop/AllianceShopShowListItem.h"

#include <algorithm>

#include "engine/core/Pools.h"
#include "engine/display/JAlert.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "game/common/ItemTexts.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/others/JTips.h"
#include "game/customUI/others/RowParts.h"
#include "game/customUI/unit/ItemUnit.h"
#include "game/data/CityData.h"
#include "game/data/tables/ItemCfgLogic.h"
#include "game/data/type/CdFlag.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/CityDataFull.h"
#include "game/data/vo/GoodsVo.h"
#include "game/module/alliance/data/AllianceItemInfoData.h"
#include "game/module/alliance/logic/AllianceNetLogic.h"
#include "game/module/alliance/logic/AllianceShopLogic.h"
#include "game/module/alliance/net/AllianceMemberInfo.h"
#include "game/module/alliance/view/hasJoinAlliance/shop/AlliancePriceLine.h"
#include "game/module/alliance/view/hasJoinAlliance/shop/AllianceShopBuyRender.h"
#include "game/net/core/LanguageText.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr uint32_t GOLD = 0xFFE27A, PALE = 0xFFF2CC;
constexpr double SIDE = 10, PRICE_ICON = 30;
constexpr const char* PURPLE_SKIN = "s9_btn_Purple";
constexpr const char* WORDS = "alliance.hasJoinAlliance.allianceShopList.shopList.";

std::string word(const std::string& key) {
    return languageText(WORDS + key);
}

// Gives an empty name while the city data is not loaded. The name is what the store uses to tell
// the own wish from those of others.
std::string ownCityName() {
    return CityData::cityDataFull ? CityData::cityDataFull->cityName : std::string();
}

}  // namespace

void AllianceShopShowListItem::initUI() {
    engine::JOpenListItem::initUI();
    RowParts::addGround(*_title, "s9_TimeQueueItemBg", _width, _height);
    _icon = engine::JUnit::create<ItemUnit>();
    _icon->setX(SIDE);
    _icon->setY(std::max(0.0, (_height - _icon->height()) / 2));
    _iconListener = _icon->addEventListener(engine::JUnit::TRIGGERED, [this](rt::Event&) { onIcon(); });
    _title->addChild(_icon);
    // The wish count on the icon; it reads 1 until the row is first filled.
    _badge = std::make_shared<JTips>();
    _badge->setTouchable(false);
    _badge->setValue(1);
    _badge->setX(_icon->width() - _badge->width() / 2);
    _badge->setY(-4);
    _icon->addChild(_badge);
    const double left = _icon->x() + _icon->width() + SIDE;
    // The text fills the space between picture and button. With a row 600 wide and an icon 80
    // wide, left is 100 and the width 330, so the text ends at 430 and the button starts at 440.
    const double textWidth = std::max(1.0, _width - left - BUTTON_WIDTH - 2 * SIDE);
    _name = RowParts::addLine(*_title, left, SIDE, textWidth, 30, 20, GOLD);
    // In a row of the standard height 120 the description is 70 high and runs from 44 to 114,
    // below the name line.
    _des = RowParts::addLine(*_title, left, SIDE + 34, textWidth, _height - 50, 16, PALE);
    _des->setVAlign(rt::VAlign::Top);
    _button = std::make_shared<GreenButton>(word("addWish"), BUTTON_WIDTH, BUTTON_HEIGHT);
    _button->setCoolDown(engine::JButton::LATE_COOL_DOWN);
    // The flag set here is a starting value; setBtnName exchanges it through waitFor once the form
    // is known.
    _button->setCdFlag(CdFlag::BUY);
    _button->setX(_width - SIDE - BUTTON_WIDTH);
    _button->setY((_height - BUTTON_HEIGHT) / 2);
    _buttonListener =
        _button->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onButton(); });
    _title->addChild(_button);
}

void AllianceShopShowListItem::setData(const std::any& value) {
    const int* position = std::any_cast<int>(&value);
    // A value that is not an int, a missing lookup function or a position without a good all give
    // null here, and the row is then cleared instead of keeping the previous good.
    auto goods = position && _goodsAt ? _goodsAt(*position) : nullptr;
    auto row = goods ? goods->staticVo() : nullptr;
    if (!row || !_button) {
        clear();
        return;
    }
    engine::JOpenListItem::setData(value);
    // Must be set before readWishes, which takes the good from this field and returns false
    // without it.
    _goods = goods;
    _button->setVisible(true);
    // The key joins the three numbers that identify a good, the same ones that updateInfo
    // compares: type 5 with data 10 and 0 gives "5_10_0".
    const std::string key = std::to_string(goods->nItemType) + "_" + std::to_string(goods->nItemData1) + "_" +
                            std::to_string(goods->nItemData2);
    _button->setName(BUTTON_PREFIX + key);  // for the desktop's control input
    _icon->setName(ICON_PREFIX + key);
    if (engine::Pools::resource) _icon->setUrl(ItemCfgLogic::iconUrl(*row));
    _name->setText(ItemTexts::displayName(*row, goods->nItemData1));
    _des->setText(TypeTexts::dbName(row->des));
    const bool own = readWishes();
    setBtnName(own, AllianceShopLogic::rank(), goods->nPrice());
}

// Besides returning whether the own wish is there, it stores the wishers' names for onIcon and
// updates the badge, so a caller that ignores the result still refreshes both.
bool AllianceShopShowListItem::readWishes() {
    if (!_goods) return false;
    const auto summary = AllianceItemInfoData::getInstance().getSignItemLengthAndIsSign(
        _goods->nItemType, _goods->nItemData1, _goods->nItemData2, _goods->sBuyAmount, ownCityName());
    _names = summary.names;
    setNumText(summary.length);
    return summary.isSign;
}

void AllianceShopShowListItem::refreshWishes() {
    if (!_goods || !_button) return;
    const auto summary = AllianceItemInfoData::getInstance().getSignItemLengthAndIsSign(
        _goods->nItemType, _goods->nItemData1, _goods->nItemData2, _goods->sBuyAmount, ownCityName());
    _names = summary.names;
    // Compared with the stored count so that the badge is left alone when nothing changed.
    if (summary.length != _wishCount) setNumText(summary.length);
    const int32_t rank = AllianceShopLogic::rank();
    const uint32_t price = _goods->nPrice();
    const Mode mode = modeOf(summary.isSign, rank);
    // A new price matters in the buy form alone, since the wish forms show none. _shownPrice is
    // written in that form only, so comparing it in another form would use an outdated value.
    if (mode != _mode || (mode == Mode::BUY && price != _shownPrice)) setBtnName(summary.isSign, rank, price);
}

// The rank is tested first: a member of the buying rank or above gets the buy form even with an
// own wish for the good.
AllianceShopShowListItem::Mode AllianceShopShowListItem::modeOf(bool ownWish, int32_t rank) {
    return rank >= AllianceShopLogic::HONOR_BUY_RANK ? Mode::BUY : ownWish ? Mode::WITHDRAW : Mode::WISH;
}

void AllianceShopShowListItem::setBtnName(bool ownWish, int32_t rank, uint32_t price) {
    if (!_button) return;
    const Mode mode = modeOf(ownWish, rank);
    _mode = mode;
    // The lock follows the form before the texts change, so a running wish lock does not hold back
    // a buy button, nor the other way round.
    waitFor(mode == Mode::BUY ? CdFlag::BUY : CdFlag::WISH);
    if (mode == Mode::BUY) {
        // The line break with a blank second line pushes the word up and leaves the lower half of
        // the button to the price line.
        _button->setText(word("buy") + "\n ");
        if (!_price) {
            // The price line is created on first need and reused afterwards. It is 100 wide on the
            // button's 150 and starts at 25, which centers it, and its top lies at 35, half the
            // button's height.
            _price = std::make_shared<AlliancePriceLine>(AllianceShopLogic::HONOR_ICON, PRICE_ICON,
                                                         BUTTON_WIDTH * 2 / 3);
            _price->setX(BUTTON_WIDTH / 6);
            _price->setY(BUTTON_HEIGHT / 2);
            _button->content()->addChild(_price);
        }
        _price->setValue(price);
        _shownPrice = price;
        return;
    }
    // The price line belongs to the buy form alone.
    if (_price) {
        _price->removeFromParent(true);
        _price.reset();
    }
    const bool withdraw = mode == Mode::WITHDRAW;
    _button->setText(word(withdraw ? "cancelWish" : "addWish"));
    // The skin is set on each pass through the wish forms, because the same button object switches
    // between the purple and the green look.
    _button->changeSkin("skin", engine::SkinAssets::s9(withdraw ? PURPLE_SKIN : GreenButton::SKIN,
                                                       BUTTON_WIDTH, BUTTON_HEIGHT));
}

void AllianceShopShowListItem::waitFor(const std::string& flag) {
    // Returning early keeps a lock that is already running for this flag; going on would stop it
    // and let the button be tapped again before the answer.
    if (_button->cdFlag() == flag) return;
    // A lock of the other form's request is not this form's: the new flag locks the button at once
    // while its own request is on its way.
    _button->stopCoolDown();
    _button->setCdFlag(flag);
}

void AllianceShopShowListItem::setNumText(size_t count) {
    _wishCount = count;
    if (!_badge) return;
    // The count is capped at the largest uint32_t before the cast, so a larger size_t cannot wrap
    // around to a small number.
    _badge->setValue(static_cast<uint32_t>(std::min<size_t>(count, UINT32_MAX)));
    // The badge also shows a count of 0, which it would hide keeping the last count's text.
    if (count == 0 && _badge->txt()) _badge->txt()->setText("0");
    _badge->setShow(true);
}

bool AllianceShopShowListItem::updateInfo(const AllianceMemberReceiveVo& record) {
    // The signed fields of the answer are cast to unsigned to match the good's own. An answer
    // about another good returns false before anything in the row is touched.
    if (!_goods || record.idData1 != _goods->nItemType || uint32_t(record.nData1) != _goods->nItemData1 ||
        uint32_t(record.nData2) != _goods->nItemData2)
        return false;
    // Names and badge are refreshed here even when the method then returns false, as when another
    // member's wish changed the count but not the own one.
    const bool own = readWishes();
    // The shown form serves as the memory of the own wish: WITHDRAW means it was there. If the row
    // shows WITHDRAW and the wish is still found, nothing changed, and false lets the list go on
    // to its next rows.
    if (own == (_mode == Mode::WITHDRAW)) return false;
    setBtnName(own, AllianceShopLogic::rank(), _goods->nPrice());
    return true;
}

void AllianceShopShowListItem::onButton() {
    if (!_goods) return;
    // Works on a copy, which the purchase callback also captures by value. The row may be refilled
    // with another good while the buying window is open, and the purchase must still concern the
    // good that was tapped.
    const GoodsVo goods = *_goods;
    switch (_mode) {
        case Mode::BUY:
            AllianceShopBuyRender::show(
                goods,
                AllianceShopLogic::buyMaximum(AllianceShopLogic::honor(), goods.nPrice(), GoodsVo::UNLIMITED),
                [goods](uint32_t count) {
                    // The honor is read again when the purchase is confirmed, as it may have
                    // changed since the maximum was worked out for the window.
                    AllianceShopLogic::buy(goods, count, AllianceShopLogic::honor(),
                                           AllianceShopLogic::Cover::ONE_UNIT, word("tips"),
                                           word("alliancePointNo"));
                },
                AllianceShopLogic::HONOR_ICON);
            break;
        case Mode::WITHDRAW:
            AllianceNetLogic::itemSignCancelAlliance(goods.nItemType, int32_t(goods.nItemData1),
                                                     int32_t(goods.nItemData2), int32_t(goods.sBuyAmount));
            // The row changes only with the answer: until then a second tap would ask again.
            engine::ButtonCoolDownManager::getInstatnce().coolDown(CdFlag::WISH);
            break;
        case Mode::WISH:
            AllianceNetLogic::itemSignAlliance(goods.nItemType, int32_t(goods.nItemData1),
                                               int32_t(goods.nItemData2), int32_t(goods.sBuyAmount));
            // As with withdrawing, the lock is started by hand after the request is sent, under
            // the flag that waitFor gave the button for both wish forms.
            engine::ButtonCoolDownManager::getInstatnce().coolDown(CdFlag::WISH);
            break;
        case Mode::NONE:
            break;
    }
}

void AllianceShopShowListItem::onIcon() {
    // Without wishers the tap has no effect, which avoids opening an empty window.
    if (!_goods || _wishCount == 0) return;
    engine::JAlert::show(word("wisher"), _names, engine::JAlert::OK);
}

// Empties the row for reuse but keeps its widgets. The null checks let it run before initUI has
// created them, a case in which setData also ends up here. _mode keeps its old value, which does
// no harm: onButton returns without a good, and the next successful setData sets the form again.
void AllianceShopShowListItem::clear() {
    engine::JOpenListItem::clear();
    _goods.reset();
    _names.clear();
    _wishCount = 0;
    if (_name) _name->setText("");
    if (_des) _des->setText("");
    if (_icon) {
        _icon->setUrl("");
        _icon->setName("");
    }
    if (_badge) _badge->setShow(false);
    if (_button) {
        _button->setName("");
        // Hidden rather than removed, so setData has to make the button visible again when it
        // fills the row.
        _button->setVisible(false);
    }
}

void AllianceShopShowListItem::dispose() {
    if (isDisposed()) return;
    // Both listeners capture a bare this, so they are released before the button and icon they are
    // attached to.
    _buttonListener.reset();
    _iconListener.reset();
    if (_button) _button->dispose();
    if (_icon) _icon->dispose();
    _button.reset();
    _icon.reset();
    _badge.reset();
    _price.reset();
    _name.reset();
    _des.reset();
    _goods.reset();
    engine::JOpenListItem::dispose();
}

}  // namespace game
