/*
 * Buys an item without using it, uses one from the bag, or buys and uses it in a single request
 * when the bag has none. Both use paths ask the item rules first, and each request sent directly
 * from here is followed by the quick-use cooldown.
 */
#include "game/module/item/logic/UseItemModel.h"

#include <any>

#include "engine/manager/ButtonCoolDownManager.h"
#include "game/data/datas/ItemInfoData.h"
#include "game/data/type/CdFlag.h"
#include "game/data/type/ShopType.h"
#include "game/module/item/logic/ItemNetLogic.h"
#include "game/module/item/logic/ItemVerifyLogic.h"
#include "game/net/shop/ShopNetLogic.h"

namespace game {

void UseItemModel::use(uint32_t itemType, uint32_t itemValue, uint32_t itemValue2, uint32_t buyCount,
                       bool noUse) {
    if (noUse) {
        ShopNetLogic::buyGoods(ShopType::SHOP_ENUM_VAS, itemType, itemValue, itemValue2, buyCount);
        engine::ButtonCoolDownManager::getInstatnce().coolDown(CdFlag::USE_QUICK);
        return;
    }
    // A use the rules refuse sends nothing (or waits for the question's YES,
    // which sends the same request) and locks nothing.
    auto& rules = ItemVerifyLogic::getInstance();
    if (auto held = ItemInfoData::getInstance().getItemVoByType(itemType, itemValue)) {
        // `held` is captured by value because a question's YES may run this after `use` has
        // returned.
        auto send = [held, itemType, buyCount](const std::any&) {
            ItemNetLogic::getInstance().useItem(held->id, 0, itemType, buyCount, held.get());
        };
        // The check gets a copy of `send`, so the original can still be called below.
        if (rules.isItemNoUse(held->itemType, held->nData1, held->nData2, 1, true, {}, send)) return;
        send({});
    } else {
        auto send = [itemType, itemValue, itemValue2, buyCount](const std::any&) {
            // The count travels as the size of one pack: a `buyCount` of 5 gives `nNumb` 5 and
            // `nCount` 1.
            ItemNetLogic::getInstance().buyUseItem(itemType, itemValue, 0, buyCount, 1, itemValue2);
        };
        if (rules.isItemNoUse(itemType, itemValue, itemValue2, 1, true, {}, send)) return;
        send({});
    }
    engine::ButtonCoolDownManager::getInstatnce().coolDown(CdFlag::USE_QUICK);
}

}  // namespace game
