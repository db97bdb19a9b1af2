/*
 * Fills the gifts window with gold-shop offers of the chosen kinds. It writes their keys into the
 * shared item data, and the rows receive only indexes into those keys. Anything else that rewrites
 * the shared keys therefore changes what the indexes mean.
 */
#include "game/module/buy/view/gift/GiveGiftSkin.h"

#include <algorithm>
#include <any>
#include <vector>

#include "engine/display/JList.h"
#include "game/data/datas/ShopInfoData.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/buy/view/gift/GiveGiftListItem.h"
#include "game/module/item/data/ItemAnalysisData.h"

namespace game {

namespace {
// Special, speed-up and war items; resources and gifts are not given.
constexpr uint32_t GIFT_SUB_TYPES[] = {1, 3, 4};
}  // namespace

GiveGiftSkin::GiveGiftSkin(uint32_t userId) : _userId(userId) {}

void GiveGiftSkin::initialize() {
    PanelBaseSkin::initialize();
    setTitle(TypeTexts::word("buy.giveGiftMediator"));
    const double width = containerViewWidth();
    centreContainer();
    auto& keys = ItemAnalysisData::getInstance();
    // Emptied first, or keys left by an earlier use would be listed as well.
    keys.shops.clear();
    // The array's order is the display order: all offers of kind 1, then 3, then 4.
    for (uint32_t subType : GIFT_SUB_TYPES) {
        auto offers = ShopInfoData::getInstance().getIndexsByShopTypeAndSubType(GOLD_SHOP, subType, 1);
        keys.shops.insert(keys.shops.end(), offers.begin(), offers.end());
    }
    const double rowWidth = std::max(1.0, width - ROW_SIDE);
    const uint32_t userId = _userId;
    // The factory captures by value because the list may create rows after this method has
    // returned.
    _list = std::make_shared<engine::JList>(
        rowWidth, std::max(1.0, double(containerViewHeight())),
        [rowWidth, userId] { return engine::JOpenListItem::create<GiveGiftListItem>(rowWidth, userId); });
    _list->setX(ROW_SIDE / 2);
    _container->addChild(_list);
    const auto indexes = keys.shopIds();
    // Set last, since rows look up their offers through the keys filled above.
    _list->setDatas(std::vector<std::any>(indexes.begin(), indexes.end()));
}

void GiveGiftSkin::dispose() {
    if (_list) _list->dispose();
    _list.reset();
    PanelBaseSkin::dispose();
}

}  // namespace game
