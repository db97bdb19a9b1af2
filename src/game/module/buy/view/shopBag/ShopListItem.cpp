/*
 * Shows one gold-shop offer and carries out its two actions. The value given to setData is
 * resolved to an offer whose goods and key are kept in the row, and the widgets built by initUI
 * are filled from it. The button handlers work on the kept goods, so a tap concerns the offer that
 * was set last. After clear the row has no goods and both handlers do nothing.
 */
#include "game/module/buy/view/shopBag/ShopListItem.h"

#include "engine/display/JTextField.h"
#include "game/customUI/button/ButtonLabelFit.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/others/MoneyText.h"
#include "game/data/datas/ItemInfoData.h"
#include "game/data/tables/CommUtil.h"
#include "game/data/type/CdFlag.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/GoodsVo.h"
#include "game/data/vo/ItemVo.h"
#include "game/module/buy/logic/ShopBagActions.h"
#include "game/module/item/data/ItemAnalysisData.h"

namespace game {

namespace {
// The buy button covers 14 to 80 and the use button 92 to 140, which leaves a gap of 12 between
// them.
constexpr double BUY_Y = 14, BUY_HEIGHT = 66, USE_Y = 92, USE_HEIGHT = 48;
}  // namespace

ShopListItem::ShopListItem(double width) : ShopBagRow(width) {}

void ShopListItem::initUI() {
    ShopBagRow::initUI();
    _buy = addButton(TypeTexts::word("shopBag.buy") + "\n ", BUY_Y, BUY_HEIGHT);
    _buy->setCoolDown(engine::JButton::LATE_COOL_DOWN);
    _buy->setCdFlag(CdFlag::BUY);
    _buy->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onBuy(); });
    // The price stands on the label's second line.
    _price = std::make_shared<MoneyText>(BUTTON_WIDTH * 2 / 3);
    // The price lies over the button, so it must not take the touches meant for the button.
    _price->setTouchable(false);
    _price->setY(BUY_HEIGHT / 2);
    _buy->content()->addChild(_price);
    _use = addButton(TypeTexts::word("shopBag.useItem"), USE_Y, USE_HEIGHT);
    _use->setCoolDown(engine::JButton::LATE_COOL_DOWN);
    _use->setCdFlag(CdFlag::USE);
    _use->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onUse(); });
    _use->setVisible(false);
}

void ShopListItem::setData(const std::any& value) {
    const auto offer = shopOfferOf(value);
    // A cleared row drops its value, so that the list gives it the next one.
    if (!offer || !_buy) {
        // This path is also taken when initUI has not built the buttons yet or dispose has dropped
        // them.
        clear();
        return;
    }
    engine::JOpenListItem::setData(value);
    _buy->setVisible(true);
    _key = offer->key;
    _goods = offer->goods;
    const auto& goods = offer->goods;
    const auto& row = offer->row;
    // Counted once per setData: the count shown and the state of the use button both rest on this
    // number until the row is set again.
    _owned = ItemAnalysisData::getGoodsInBagNum(*goods);
    _buy->setName("shop:buy:" + _key);  // for the desktop's control input
    _use->setName("shop:use:" + _key);

    std::vector<std::vector<std::string>> entries;
    // Only a gift row holding the common box gets a contents list, taken from row 100 plus the
    // item data, so item data 3 reads row 103. Other offers pass an empty list.
    if (row->subType == GIFT_SUB_TYPE && goods->nItemType == COMM_BOX)
        entries = CommUtil::asBoxParam(int64_t(COMM_BOX_ROW) + goods->nItemData1);
    showContents(std::move(entries));
    showItem(*row, goods->nItemData1);
    // Reads the description back and appends to it, so this has to follow the calls that set the
    // text for the new offer. A limit of 0 adds no line.
    if (goods->buyTime() != 0)
        desText()->setHtmlText(desText()->text() + "\n<font color='#ff0000'>" +
                               TypeTexts::word("shopBag.shopType.buyShop") + "（" +
                               std::to_string(goods->buyTime()) + "）" +
                               TypeTexts::word("shopBag.shopType.buyNum") + "</font>");
    _price->setValue(goods->nPrice());
    ButtonLabelFit::fit(*_buy);
    // The price gets its value before it is measured here: a button 150 wide and a price 60 wide
    // give an x of 45.
    _price->setX((_buy->buttonWidth() - _price->width()) / 2);
    showCount(_owned);
    _use->setVisible(row->usenow == 1);
    // The use button stays visible but disabled when the player holds no copy.
    _use->setEnabled(_owned != 0);
}

void ShopListItem::clear() {
    _key.clear();
    _goods.reset();
    _owned = 0;
    // Either button may still be null, since setData can end here before initUI has run.
    for (const auto& button : {_buy, _use}) {
        if (!button) continue;
        button->setName("");
        button->setVisible(false);
    }
    ShopBagRow::clear();
}

void ShopListItem::onBuy() {
    if (_goods) ShopBagActions::chooseAndBuy(*_goods);
}

void ShopListItem::onUse() {
    if (!_goods) return;
    // The stack is looked up at the tap instead of relying on the stored count, because the last
    // copy may have gone since the row was filled.
    auto stack = ItemInfoData::getInstance().getItemVoByType(_goods->nItemType, _goods->nItemData1,
                                                             _goods->nItemData2);
    if (!stack || stack->amount == 0) return;
    ShopBagActions::use(*stack, 1);
}

void ShopListItem::dispose() {
    _goods.reset();
    _buy.reset();
    _price.reset();
    _use.reset();
    ShopBagRow::dispose();
}

}  // namespace game
