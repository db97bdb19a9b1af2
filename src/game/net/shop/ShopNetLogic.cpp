#include "game/net/shop/ShopNetLogic.h"

#include "game/net/manager/SendActionManager.h"
#include "game/net/shop/ShopRequest.h"

namespace game {

void ShopNetLogic::requestGoodsListByShopType(uint32_t shopType) {
    ShopInfoSendVo vo;
    vo.sAction = ShopInfoActionType::ReqQeuryShopList;
    vo.nShopType = shopType;
    SendActionManager::getInstance().sendMsgVo(vo);
}

void ShopNetLogic::buyGoods(uint32_t shopType, uint32_t itemType, uint32_t data1, uint32_t data2,
                            uint32_t packSize, uint32_t count, uint32_t useFlag) {
    ShopInfoSendVo vo;
    vo.sAction = ShopInfoActionType::ReqBuyItem;
    vo.nShopType = shopType;
    vo.nParam1 = itemType;
    vo.nParam2 = data1;
    vo.nParam3 = data2;
    vo.nParam4 = count;
    vo.nParam5 = useFlag;
    vo.nParam6 = packSize;
    SendActionManager::getInstance().sendMsgVo(vo);
}

}  // namespace game
