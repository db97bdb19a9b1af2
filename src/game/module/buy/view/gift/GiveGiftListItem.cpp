/*
 * Shows one offer with a gift button and, on a tap, sends it as a gift to the member the row was
 * built for. initUI builds the button once, while setData and clear swap the offer as the list
 * reuses the row. A tap passes the two server marks and then a confirmation before the request
 * goes out.
 */
#include "game/module/buy/view/gift/GiveGiftListItem.h"

#include "engine/display/JAlert.h"
#include "engine/display/JAlertCloseEvent.h"
#include "engine/display/JTextField.h"
#include "game/customUI/button/ButtonLabelFit.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/others/MoneyText.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/GoodsVo.h"
#include "game/module/buy/logic/GiveGiftLogic.h"
#include "game/module/item/logic/ItemNetLogic.h"

namespace game {

namespace {

constexpr double BUTTON_HEIGHT = 70;

std::string word(const char* key) {
    return TypeTexts::word(std::string("buy.giveGiftListItem.") + key);
}

}  // namespace

GiveGiftListItem::GiveGiftListItem(double width, uint32_t userId) : ShopBagRow(width), _userId(userId) {}

void GiveGiftListItem::initUI() {
    ShopBagRow::initUI();
    countText()->setVisible(false);  // a gift is bought, not taken from the bag
    // The newline and space reserve an empty second line for the price; the offset centres the
    // button in the row's height.
    _gift = addButton(word("des1") + "\n ", (HEIGHT - BUTTON_HEIGHT) / 2, BUTTON_HEIGHT);
    _gift->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onGift(); });
    // The price stands on the label's second line.
    _price = std::make_shared<MoneyText>(BUTTON_WIDTH * 2 / 3);
    // Lets a tap on the price reach the button under it.
    _price->setTouchable(false);
    // Half of 70 puts the price at 35, the start of the button's lower half.
    _price->setY(BUTTON_HEIGHT / 2);
    _gift->content()->addChild(_price);
}

void GiveGiftListItem::setData(const std::any& value) {
    const auto offer = shopOfferOf(value);
    // A cleared row drops its value, so that the list gives it the next one; its confirm gives nothing.
    if (!offer || !_gift) {
        clear();
        return;
    }
    engine::JOpenListItem::setData(value);
    _goods = offer->goods;
    _gift->setVisible(true);
    _gift->setName("giveGift:" + offer->key);  // for the desktop's control input
    showItem(*offer->row, _goods->nItemData1);
    _price->setValue(_goods->nPrice());
    ButtonLabelFit::fit(*_gift);
    // Worked out after the value is set, since the price's width depends on its digits: a button
    // 150 wide and a price 50 wide give 50.
    _price->setX((_gift->buttonWidth() - _price->width()) / 2);
}

void GiveGiftListItem::clear() {
    _goods.reset();
    // A row can be cleared before its button exists.
    if (_gift) {
        _gift->setName("");
        _gift->setVisible(false);
    }
    ShopBagRow::clear();
}

void GiveGiftListItem::onGift() {
    if (!_goods) return;
    // The marks are read at each tap: a mark update counts from the next one.
    const GiveGiftLogic& rules = GiveGiftLogic::getInstance();
    // The closed state is tested first, so a player sees one refusal at most, even when the limit
    // is reached too.
    if (!rules.openGiftMode()) {
        engine::JAlert::show(word("des2"), word("des3"), engine::JAlert::OK);
        return;
    }
    if (!rules.openGiftMaxMode()) {
        engine::JAlert::show(word("des4"), word("des5"), engine::JAlert::OK);
        return;
    }
    // Copied because the row may be given another offer, or be disposed, while the dialog is open;
    // the confirmation must send the offer that was tapped.
    const GoodsVo goods = *_goods;
    const uint32_t userId = _userId;
    engine::JAlert::show(word("des6"), word("des7"), engine::JAlert::CANNEL | engine::JAlert::OK, {},
                         [goods, userId](const engine::JAlertCloseEvent& e) {
                             // Any answer but OK, cancelling included, sends nothing.
                             if (e.btnType() != engine::JAlert::OK) return;
                             ItemNetLogic::getInstance().saleAndGiftItem(userId, goods.nItemType,
                                                                         goods.nItemData1, goods.nItemData2,
                                                                         goods.sBuyAmount, 1);
                         });
}

void GiveGiftListItem::dispose() {
    // Drops the row's own references before the base tears down.
    _goods.reset();
    _gift.reset();
    _price.reset();
    ShopBagRow::dispose();
}

}  // namespace game
