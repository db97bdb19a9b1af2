/*
 * Shows one stack of the bag and lets the player use one piece or all of it. setData() goes from
 * list index to bag key, from key to the owned item, and from there to its configuration row,
 * which decides the buttons and contents shown. The item found is kept for the button handlers; if
 * any step fails, the row is cleared.
 */
#include "game/module/buy/view/shopBag/BagListItem.h"

#include "game/customUI/button/GreenButton.h"
#include "game/data/datas/ItemInfoData.h"
#include "game/data/tables/ItemCfgLogic.h"
#include "game/data/type/CdFlag.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/ItemVo.h"
#include "game/module/buy/logic/ShopBagActions.h"
#include "game/module/item/data/ItemAnalysisData.h"

namespace game {

namespace {
constexpr double USE_ONE_Y = 14, USE_ALL_Y = 84, USE_HEIGHT = 58;
}  // namespace

BagListItem::BagListItem(double width) : ShopBagRow(width) {}

void BagListItem::initUI() {
    ShopBagRow::initUI();
    // Both buttons are built alike, with the same cooldown flag, and start hidden until setData()
    // finds an item that allows them.
    auto useButton = [this](const char* key, double y) {
        auto button = addButton(TypeTexts::word(key), y, USE_HEIGHT);
        button->setCoolDown(engine::JButton::LATE_COOL_DOWN);
        button->setCdFlag(CdFlag::USE);
        button->setVisible(false);
        return button;
    };
    _useOne = useButton("shopBag.useItem", USE_ONE_Y);
    _useOne->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onUseOne(); });
    _useAll = useButton("shopBag.useAll", USE_ALL_Y);
    _useAll->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onUseAll(); });
}

void BagListItem::setData(const std::any& value) {
    const auto index = indexOf(value);
    const auto& keys = ItemAnalysisData::getInstance().items;
    // An index past the end gives no item, so a list longer than the current keys leads to a
    // cleared row, not an invalid read.
    auto item =
        index && *index < keys.size() ? ItemInfoData::getInstance().getItemVoById(keys[*index]) : nullptr;
    auto row = item ? ItemCfgLogic::getItemCfgVoByVimmoId(item->itemType) : nullptr;
    // A cleared row drops its value, so that the list gives it the next one.
    if (!row || !_useOne) {
        clear();
        return;
    }
    engine::JOpenListItem::setData(value);
    // The key is copied because the index only describes the bag as it is now.
    _key = keys[*index];
    _item = item;
    _useOne->setName("bag:useOne:" + _key);  // for the desktop's control input
    _useAll->setName("bag:useAll:" + _key);
    std::vector<std::vector<std::string>> entries;
    // An empty box text or "0" means no contents. The empty list is still passed on, so a reused
    // row does not keep the contents of its previous item.
    if (row->subType == GIFT_SUB_TYPE && !row->boxItem.empty() && row->boxItem != "0")
        entries = ItemCfgLogic::getBoxData(row->boxItem);
    showContents(std::move(entries));
    showItem(*row, item->nData1);
    showCount(item->amount);
    _useOne->setVisible(row->usenow == 1);
    // A single piece needs no second button: with allUse at 1, an amount of 3 shows it and an
    // amount of 1 hides it.
    _useAll->setVisible(row->allUse == 1 && item->amount > 1);
}

void BagListItem::clear() {
    _key.clear();
    _item.reset();
    for (const auto& button : {_useOne, _useAll}) {
        // The buttons are null until initUI() has run and after dispose().
        if (!button) continue;
        button->setName("");
        button->setVisible(false);
    }
    ShopBagRow::clear();
}

void BagListItem::onUseOne() {
    if (_item) ShopBagActions::use(*_item, 1);
}

void BagListItem::onUseAll() {
    if (_item) ShopBagActions::use(*_item, _item->amount);
}

void BagListItem::dispose() {
    _item.reset();
    _useOne.reset();
    _useAll.reset();
    ShopBagRow::dispose();
}

}  // namespace game
