#include "game/module/item/logic/UseItemModel.h"

#include "engine/manager/ButtonCoolDownManager.h"
#include "game/data/datas/ItemInfoData.h"
#include "game/data/type/CdFlag.h"
#include "game/data/type/ShopType.h"
#include "game/module/buy/logic/ShopNetLogic.h"
#include "game/module/item/logic/ItemNetLogic.h"

namespace game {

void UseItemModel::use(uint32_t itemType, uint32_t itemValue, uint32_t itemValue2, uint32_t buyCount,
                       bool noUse) {
    auto held = ItemInfoData::getInstance().getItemVoByType(itemType, itemValue);
    if (noUse) {
        ShopNetLogic::buyGoods(ShopType::SHOP_ENUM_VAS, itemType, itemValue, itemValue2, buyCount);
    } else if (held) {
        ItemNetLogic::getInstance().useItem(held->id, 0, itemType, buyCount, held.get());
    } else {
        ItemNetLogic::getInstance().buyUseItem(itemType, itemValue, 0, buyCount, 1, itemValue2);
    }
    engine::ButtonCoolDownManager::getInstatnce().coolDown(CdFlag::USE_QUICK);
}

}  // namespace game
