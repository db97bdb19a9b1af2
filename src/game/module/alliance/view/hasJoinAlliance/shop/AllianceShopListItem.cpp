/*
 * Shows one good of a loyalty-shop section and starts its purchase. The row receives only a
 * position; setData turns it into a key, then into the good and its static row, and empties itself
 * if one of these steps fails. A tap on the button works out the affordable quantity and opens the
 * quantity pop-over, whose answer goes to the static buy and on to AllianceShopLogic. Rows can be
 * filled and cleared repeatedly, so setData and clear must undo each other's changes.
 */
#include "game/module/alliance/view/hasJoinAlliance/shop/AllianceShopListItem.h"

#include <algorithm>

#include "engine/core/Pools.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/common/ItemTexts.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/others/RowParts.h"
#include "game/customUI/unit/ItemUnit.h"
#include "game/data/datas/ShopInfoData.h"
#include "game/data/tables/ItemCfgLogic.h"
#include "game/data/type/CdFlag.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/GoodsVo.h"
#include "game/module/alliance/view/hasJoinAlliance/shop/AlliancePriceLine.h"
#include "game/module/alliance/view/hasJoinAlliance/shop/AllianceShopBuyRender.h"
#include "game/net/core/LanguageText.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr uint32_t GOLD = 0xFFE27A, PALE = 0xFFF2CC;
constexpr double SIDE = 12, PRICE_ICON = 30;

}  // namespace

// The base set-up runs first, before anything is added to _title. The icon is placed next, as the
// stock line and text column are measured from it.
void AllianceShopListItem::initUI() {
    engine::JOpenListItem::initUI();
    RowParts::addGround(*_title, "s9_TimeQueueItemBg", _width, HEIGHT);
    _icon = engine::JUnit::create<ItemUnit>();
    _icon->setTouchable(false);
    _icon->setX(SIDE);
    _icon->setY(SIDE);
    _title->addChild(_icon);
    _stock = engine::JTextField::line(_icon->width() + 2 * SIDE, 26, 16, PALE);
    _stock->setX(0);
    _stock->setY(_icon->y() + _icon->height() + 4);
    _title->addChild(_stock);
    const double left = _icon->x() + _icon->width() + SIDE;
    // What remains between icon and button: for a row 600 wide with an icon of 100, left is 124
    // and the text gets 600 - 124 - 150 - 24 = 302.
    const double textWidth = std::max(1.0, _width - left - BUTTON_WIDTH - 2 * SIDE);
    _name = RowParts::addLine(*_title, left, SIDE, textWidth, 30, 20, GOLD);
    _des = RowParts::addLine(*_title, left, SIDE + 36, textWidth, HEIGHT - 60, 16, PALE);
    _des->setVAlign(rt::VAlign::Top);
    _buy = std::make_shared<GreenButton>(languageText("shopBag.buy") + "\n ", BUTTON_WIDTH, BUTTON_HEIGHT);
    _buy->setCoolDown(engine::JButton::LATE_COOL_DOWN);
    _buy->setCdFlag(CdFlag::BUY);
    _buy->setX(_width - SIDE - BUTTON_WIDTH);
    _buy->setY((HEIGHT - BUTTON_HEIGHT) / 2);
    _buyListener = _buy->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onBuy(); });
    _title->addChild(_buy);
    // The price stands on the label's second line.
    _price = std::make_shared<AlliancePriceLine>(AllianceShopLogic::LOYALTY_ICON, PRICE_ICON,
                                                 BUTTON_WIDTH * 2 / 3);
    _price->setX(BUTTON_WIDTH / 6);
    _price->setY(BUTTON_HEIGHT / 2);
    _buy->content()->addChild(_price);
}

// The section's keys are read afresh on each call, so a position may have fallen off the end since
// the list was filled: position 3 among three keys clears the row instead of reading past them.
// The base class receives the value only once the good is known to exist.
void AllianceShopListItem::setData(const std::any& value) {
    const int* position = std::any_cast<int>(&value);
    const auto keys = AllianceShopLogic::loyaltyGoods(_section);
    const bool listed = position && *position >= 0 && size_t(*position) < keys.size();
    auto goods = listed ? ShopInfoData::getInstance().getGoodsVoByIndex(keys[size_t(*position)]) : nullptr;
    auto row = goods ? goods->staticVo() : nullptr;
    // A missing button means that initUI has not run or that the row is disposed, so there is
    // nothing to write to.
    if (!row || !_buy) {
        clear();
        return;
    }
    engine::JOpenListItem::setData(value);
    _key = keys[size_t(*position)];
    _goods = goods;
    // clear hides the button, so a reused row has to show it again.
    _buy->setVisible(true);
    _buy->setName(BUTTON_PREFIX + _key);  // for the desktop's control input
    if (engine::Pools::resource) _icon->setUrl(ItemCfgLogic::iconUrl(*row));
    _name->setText(ItemTexts::displayName(*row, goods->nItemData1));
    _des->setText(TypeTexts::dbName(row->des));
    _price->setValue(goods->nPrice());
    // Unlimited goods carry a marker value in the amount field, which must not be printed as a
    // stock figure.
    const bool unlimited = goods->nLeftAmount == GoodsVo::UNLIMITED;
    _stock->setVisible(!unlimited);
    _stock->setText(unlimited ? ""
                              : languageText("shopBag.owner") + ":" + std::to_string(goods->nLeftAmount));
}

// Every widget is tested because setData also comes here when they do not exist. Dropping _goods
// makes onBuy do nothing on an empty row.
void AllianceShopListItem::clear() {
    engine::JOpenListItem::clear();
    _key.clear();
    _goods.reset();
    if (_name) _name->setText("");
    if (_des) _des->setText("");
    if (_stock) _stock->setText("");
    if (_icon) _icon->setUrl("");
    if (_buy) {
        _buy->setName("");
        _buy->setVisible(false);
    }
}

// The maximum is worked out from loyalty, price and stock at the moment of the tap, and the
// pop-over keeps it while open. The lambda carries its own copy of the good and no pointer to this
// row, so the row may be refilled or disposed meanwhile.
void AllianceShopListItem::onBuy() {
    if (!_goods) return;
    const uint32_t most =
        AllianceShopLogic::buyMaximum(AllianceShopLogic::loyalty(), _goods->nPrice(), _goods->nLeftAmount);
    // The pop-over buys the good it was opened for, whatever the row shows by then.
    AllianceShopBuyRender::show(
        *_goods, most, [goods = *_goods](uint32_t count) { buy(goods, count); },
        AllianceShopLogic::LOYALTY_ICON);
}

// Loyalty is read again here, so the amount handed on is the balance at confirmation rather than
// the one the pop-over opened with.
void AllianceShopListItem::buy(const GoodsVo& goods, uint32_t count) {
    AllianceShopLogic::buy(goods, count, AllianceShopLogic::loyalty(),
                           AllianceShopLogic::Cover::WHOLE_PURCHASE,
                           languageText("alliance.hasJoinAlliance.allianceShopList.shopList.tips"),
                           languageText("alliance.hasJoinAlliance.allianceShopList.shopName.loyalNo"));
}

void AllianceShopListItem::dispose() {
    if (isDisposed()) return;
    // The listener's lambda points at this row, so it is released before the button and the good
    // it uses.
    _buyListener.reset();
    if (_buy) _buy->dispose();
    if (_icon) _icon->dispose();
    _buy.reset();
    _icon.reset();
    _goods.reset();
    _price.reset();
    _name.reset();
    _des.reset();
    _stock.reset();
    engine::JOpenListItem::dispose();
}

}  // namespace game
