/*
 * Draws one row of the item-use panel and reports its taps to the list. setData() takes a string
 * key, resets the row and fills it as the free speed-up, a shop offer or a bag stack; the chosen
 * kind then decides what a tap does. The row keeps the goods, the held stack and its amount from
 * the last fill, so it shows changes only after a refill. It sends nothing itself: each report
 * goes through the owning list to the panel.
 */
#include "game/module/item/view/UseItemRender.h"

#include <algorithm>

#include "engine/core/GameConfig.h"
#include "engine/core/Pools.h"
#include "engine/display/JAlert.h"
#include "engine/display/JAlertCloseEvent.h"
#include "engine/display/JButton.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/common/ItemTexts.h"
#include "game/common/SettingLogic.h"
#include "game/customUI/button/ButtonLabelFit.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/PurpleButton.h"
#include "game/customUI/others/MoneyText.h"
#include "game/customUI/unit/ItemUnit.h"
#include "game/data/datas/ItemInfoData.h"
#include "game/data/datas/ShopInfoData.h"
#include "game/data/tables/ItemCfgLogic.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/GoodsVo.h"
#include "game/data/vo/ItemVo.h"
#include "game/module/city/panel/PanelTexts.h"
#include "game/module/item/view/UseItemList.h"
#include "runtime/display/Image.h"

namespace game {
namespace {

constexpr double CELL_X = 18;
constexpr double TEXT_X = 140;
constexpr double BUTTON_WIDTH = 150;
constexpr double BUTTON_HEIGHT = 62;
constexpr double USE_ALL_HEIGHT = 44;
constexpr double BUTTON_EDGE = 18;
constexpr double NAME_SIZE = 22;
constexpr double DES_SIZE = 16;
constexpr double COUNT_SIZE = 16;
constexpr double LABEL_SIZE = 20;
constexpr uint32_t BUY_ONLY = 2;  // `usenow` of goods that go into the bag unused
const char* const FREE_ICON = "item/40001";

void setLabelSize(engine::JButton& button, double size) {
    // Works on a copy of the style, so the label's other settings are kept when it is put back.
    rt::PackTextStyle style = button.labelStyle();
    style.fontSize = size;
    style.color = 0xFFFFFF;
    button.setLabelStyle(style);
}

std::shared_ptr<engine::JTextField> text(double width, double height, double size, uint32_t color) {
    auto field = std::make_shared<engine::JTextField>(width, height, "", color);
    field->setFontSize(size);
    field->setHAlign(rt::HAlign::Left);
    // The texts take no touches of their own, so they cannot catch a tap meant for the row.
    field->setTouchable(false);
    return field;
}

}  // namespace

UseItemRender::UseItemRender() = default;

void UseItemRender::initUI() {
    engine::JOpenListItem::initUI();
    // The ratio is compared as text; "43" selects the background drawn for that screen shape, and
    // the row's width and height come from the chosen image.
    const bool wide = engine::GameConfig::WIDTH_HEIGHT_RATIO == "43";
    _bg = engine::SkinAssets::image(wide ? "img_ItemBg43" : "img_ItemBg");
    _title->addChild(_bg);
    const double width = _bg->width(), height = _bg->height();
    _cell = engine::JUnit::create<ItemUnit>();
    _cell->setX(CELL_X);
    // Centres the cell, but keeps it at the top edge when it is taller than the background.
    _cell->setY(std::max(0.0, (height - _cell->height()) / 2));
    _cell->setTouchable(false);
    _title->addChild(_cell);
    const double buttonX = width - BUTTON_EDGE - BUTTON_WIDTH;
    // The text fills the space left of the buttons with a gap of 10. A background 600 wide puts
    // the buttons at 600 - 18 - 150 = 432 and leaves 432 - 140 - 10 = 282; the floor of 1 keeps
    // the width positive on a narrow image.
    const double textWidth = std::max(1.0, buttonX - TEXT_X - 10);
    _name = text(textWidth, 30, NAME_SIZE, 0xFFE27A);
    _name->setX(TEXT_X);
    _name->setY(10);
    _title->addChild(_name);
    _des = text(textWidth, 70, DES_SIZE, 0xFFFFFF);
    _des->setVAlign(rt::VAlign::Top);
    _des->setX(TEXT_X);
    _des->setY(44);
    _title->addChild(_des);
    _count = text(textWidth, 24, COUNT_SIZE, 0x8CE68C);
    _count->setX(TEXT_X);
    _count->setY(height - 34);
    _title->addChild(_count);

    _button = std::make_shared<GreenButton>(" ", BUTTON_WIDTH, BUTTON_HEIGHT);
    _button->setX(buttonX);
    _button->setY(14);
    _button->setCoolDown(engine::JButton::LATE_COOL_DOWN);
    setLabelSize(*_button, LABEL_SIZE);
    _button->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onButton(); });
    _title->addChild(_button);
    // The price stands on the label's second line.
    _price = std::make_shared<MoneyText>(BUTTON_WIDTH * 2 / 3);
    _price->setTouchable(false);
    _price->setY(BUTTON_HEIGHT / 2);
    // A child of the button's content, so it belongs to the button rather than to the row. Buy
    // labels end in a line break and blanks, which keeps the lower half, from y = 31, free for it.
    _button->content()->addChild(_price);
    _useAll = std::make_shared<GreenButton>(TypeTexts::word("shopBag.useAll"), BUTTON_WIDTH, USE_ALL_HEIGHT);
    _useAll->setX(buttonX);
    _useAll->setY(height - USE_ALL_HEIGHT - 12);
    _useAll->setCoolDown(engine::JButton::LATE_COOL_DOWN);
    setLabelSize(*_useAll, LABEL_SIZE - 2);
    _useAll->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onUseAll(); });
    // Fitted once, as this label does not change; the main button's label does and is fitted again
    // on each fill.
    ButtonLabelFit::fit(*_useAll);
    _title->addChild(_useAll);
}

double UseItemRender::getWidth() const {
    // 0 before initUI() and again after dispose().
    return _bg ? _bg->width() : 0;
}

double UseItemRender::getHeight() const {
    return _bg ? _bg->height() : 0;
}

UseItemList* UseItemRender::list() const {
    // Null while the row is in no list, or in one of another class, so callers have to test it.
    return dynamic_cast<UseItemList*>(drawer().get());
}

uint32_t UseItemRender::itemType() const {
    // The goods come first, because an offer has a type even when the player holds none of it. The
    // free row and a blank row give 0.
    if (_goods) return _goods->nItemType;
    return _item ? _item->itemType : 0;
}

void UseItemRender::setData(const std::any& value) {
    const auto* key = std::any_cast<std::string>(&value);
    // A value that is not exactly a std::string, or a row without its display parts, ends up blank
    // instead of half filled.
    if (!key || !_bg) {
        clear();
        return;
    }
    engine::JOpenListItem::setData(value);
    _key = *key;
    _button->setName("useItem:" + _key);  // for the desktop's control input
    _button->setVisible(true);
    // Each refill sets every part anew; the picture only when its address changed.
    _goods.reset();
    _item.reset();
    _owned = 0;
    _buyOnly = false;
    // The lock flag belongs to the list, and both buttons carry it, so a pending request holds
    // back the main button and the use-all button alike.
    if (UseItemList* owner = list()) {
        _button->setCdFlag(owner->cdFlag());
        _useAll->setCdFlag(owner->cdFlag());
    }
    _button->setEnabled(true);
    setButtonSkin(GreenButton::SKIN);
    _price->setVisible(false);
    _count->setVisible(false);
    _useAll->setVisible(false);
    if (_key == UseItemList::FREE_KEY) {
        // The shop is asked before the bag, so a key that is a goods index becomes an offer, and
        // only what the shop does not know is looked up as a bag stack id.
        fillFree();
    } else if ((_goods = ShopInfoData::getInstance().getGoodsVoByIndex(_key))) {
        fillOffer();
    } else {
        fillBag();
    }
    ButtonLabelFit::fit(*_button);
    // Centred last, because the price's width depends on the value the fill has just set.
    _price->setX((_button->buttonWidth() - _price->width()) / 2);
}

void UseItemRender::refill() {
    // A copy, because setData() replaces or clears the stored value while it is still reading the
    // key.
    const std::any key = data();
    setData(key);
}

void UseItemRender::fillFree() {
    _kind = Kind::FREE;
    _name->setText(TypeTexts::word("useItem.freeAdd"));
    _des->setText("");
    showIcon(std::string(FREE_ICON) + ".img");
    _button->setText(TypeTexts::word("shopBag.useItem"));
    // The button stays green and disabled until the list says the free speed-up is due;
    // setIsFree() then refills this row, which turns it purple and enabled.
    const bool open = list() && list()->isFree();
    setButtonSkin(open ? PurpleButton::SKIN : GreenButton::SKIN);
    _button->setEnabled(open);
}

// An offer also looks up the matching held stack, since it doubles as a use button. With 3 held
// and goods that are not buy-only, the row shows the count and "use" without a price; with 0 held
// it shows "buy" and the price.
void UseItemRender::fillOffer() {
    _kind = Kind::OFFER;
    auto row = _goods->staticVo();
    _item = ItemInfoData::getInstance().getItemVoByType(_goods->nItemType, _goods->nItemData1,
                                                        _goods->nItemData2);
    _owned = _item ? _item->amount : 0;
    // Goods without a table row count as usable at once, not as buy-only.
    _buyOnly = row && row->usenow == BUY_ONLY;
    showItem(_goods->nItemType, _goods->nItemData1);
    if (_goods->buyTime() > 0)
        _des->setHtmlText(_des->text() + "\n<font color='#ff0000'>" +
                          TypeTexts::word("shopBag.shopType.buyShop") + "（" +
                          std::to_string(_goods->buyTime()) + "）" +
                          TypeTexts::word("shopBag.shopType.buyNum") + "</font>");
    if (_buyOnly) {
        // A buy-only pack of 5 shows its size behind the name as "*5", and its label leaves the
        // second line for the price.
        _name->setText(_name->text() + "*" + std::to_string(_goods->sBuyAmount));
        _button->setText(TypeTexts::word("shopBag.buy") + "\n  ");
    } else {
        showCount();
    }
    // The same test decides in onButton() whether a tap buys; the two must stay alike, or a tap
    // would cost gold with no price shown.
    if (_buyOnly || _owned == 0) {
        _price->setValue(_goods->nPrice());
        _price->setVisible(true);
    }
}

void UseItemRender::fillBag() {
    _kind = Kind::BAG;
    _item = ItemInfoData::getInstance().getItemVoById(_key);
    // The stack may have been used up since the keys were set; the row then goes blank and its
    // button is hidden.
    if (!_item) {
        clear();
        return;
    }
    _owned = _item->amount;
    showItem(_item->itemType, _item->nData1);
    showCount();
}

void UseItemRender::showItem(uint32_t itemType, uint32_t data1) {
    // An item type without a table row leaves the name, description and picture empty.
    auto row = ItemCfgLogic::getItemCfgVoByVimmoId(itemType);
    _name->setText(row ? ItemTexts::displayName(*row, data1) : "");
    _des->setText(row ? TypeTexts::dbName(row->des) : "");
    showIcon(row ? ItemCfgLogic::iconUrl(*row) : std::string());
}

void UseItemRender::showIcon(const std::string& url) {
    // Pictures by address need the loader, which headless tools may lack; emptying one needs none.
    if (engine::Pools::resource || url.empty()) _cell->setUrl(url);
}

void UseItemRender::clear() {
    _key.clear();
    _goods.reset();
    _item.reset();
    _owned = 0;
    _buyOnly = false;
    // With this kind a tap does nothing, even if a trigger still arrives.
    _kind = Kind::NONE;
    // The display parts are made together in initUI(), so the background stands for all of them;
    // without it only the data is cleared.
    if (_bg) {
        _name->setText("");
        _des->setText("");
        showIcon("");
        _price->setVisible(false);
        _count->setVisible(false);
        _useAll->setVisible(false);
        _button->setName("");
        _button->setVisible(false);
    }
    engine::JOpenListItem::clear();
}

// Shared by bag stacks and by offers that can be used at once, which is why the table row is found
// through itemType() rather than the held item.
void UseItemRender::showCount() {
    _count->setText(TypeTexts::word("shopBag.owner") + std::to_string(_owned));
    _count->setVisible(_owned > 0);
    auto row = ItemCfgLogic::getItemCfgVoByVimmoId(itemType());
    // Use-all needs the item table's permission and at least two held: with 1 the main button does
    // the same, so it stays hidden.
    _useAll->setVisible(row && row->allUse == 1 && _owned > 1);
    _button->setText(_owned > 0 ? TypeTexts::word("shopBag.useItem")
                                : TypeTexts::word("shopBag.buy") + "\n  ");
}

void UseItemRender::setButtonSkin(const char* s9Name) {
    // The skin is built at the button's present size, so a change of colour does not change its
    // measures.
    _button->changeSkin("skin",
                        engine::SkinAssets::s9(s9Name, _button->buttonWidth(), _button->buttonHeight()));
}

void UseItemRender::setFreeText(const std::string& value) {
    // Other kinds show their item's description in this field, so the text is ignored there. A
    // refill of the free row empties the field, and the text has to be set again.
    if (_kind == Kind::FREE && _des) _des->setText(value);
}

void UseItemRender::report(const UseItemReport& what) const {
    if (UseItemList* owner = list()) owner->report(what);
}

void UseItemRender::onButton() {
    switch (_kind) {
        case Kind::FREE:
            // The default report has data1 0 and price 0, which the panel takes as the free finish
            // without a gold check.
            report({});
            return;
        case Kind::OFFER:
            if (_buyOnly || _owned == 0) {
                // Copied, because the row can be filled with another key while the question is
                // open; the purchase must be the one that was asked about.
                const GoodsVo goods = *_goods;
                const bool buyOnly = _buyOnly;
                std::weak_ptr<engine::JOpenListItem> self =
                    std::static_pointer_cast<engine::JOpenListItem>(shared_from_this());
                auto buy = [self, goods, buyOnly] {
                    auto row = std::dynamic_pointer_cast<UseItemRender>(self.lock());
                    // If the row was destroyed before the answer, nothing is bought.
                    if (!row) return;
                    // The price makes the panel check the gold, and the count is the pack size: a
                    // pack of 5 for 100 reports price 100 and count 5, not 5 times 100.
                    row->report({goods.nItemType, goods.nItemData1, goods.nItemData2, goods.nPrice(),
                                 goods.sBuyAmount, buyOnly});
                };
                // With the purchase reminder off, the order goes out at once; otherwise only YES
                // sends it.
                if (!SettingLogic::getInstance().getBuyRemind()) {
                    buy();
                    return;
                }
                engine::JAlert::show(
                    TypeTexts::word("alert.title.hint"),
                    fillTemplate(TypeTexts::word("item.alert"), {std::to_string(goods.nPrice()), "1"}),
                    engine::JAlert::YES | engine::JAlert::NO, {}, [buy](const engine::JAlertCloseEvent& e) {
                        if (e.btnType() == engine::JAlert::YES) buy();
                    });
                return;
            }
            // An offer whose item is already held behaves like a bag stack: one piece is used and
            // the price is 0.
            [[fallthrough]];
        case Kind::BAG:
            if (_item) report({_item->itemType, _item->nData1, _item->nData2, 0, 1, false});
            return;
        case Kind::NONE:
            return;
    }
}

void UseItemRender::onUseAll() {
    if (!_item || _owned == 0) return;
    // Uses the amount read at the last fill, so a stack of 12 reports count 12 in one request, at
    // price 0 because nothing is bought.
    report({_item->itemType, _item->nData1, _item->nData2, 0, _owned, false});
}

void UseItemRender::dispose() {
    _goods.reset();
    _item.reset();
    // The cell is disposed of explicitly before its pointer is dropped. With the background gone
    // as well, a later setData() only clears data and touches no display part.
    if (_cell) _cell->dispose();
    _cell.reset();
    _button.reset();
    _useAll.reset();
    _price.reset();
    _bg.reset();
    _name.reset();
    _des.reset();
    _count.reset();
    engine::JOpenListItem::dispose();
}

}  // namespace game
