#include "game/module/buy/net/ShopInfo.h"

#include <algorithm>
#include <optional>

#include "engine/manager/ButtonCoolDownManager.h"
#include "game/common/AllianceHooks.h"
#include "game/data/datas/ShopInfoData.h"
#include "game/data/type/CdFlag.h"
#include "game/data/type/ShopType.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IShopUpdate.h"
#include "game/interfaces/ITimeQueue.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"
#include "game/net/shop/ShopNetLogic.h"

namespace game {

namespace {

using A = ShopInfoActionType;

}  // namespace

ShopInfoReceiveVo ShopInfoReceive::decodeShop(uint16_t action, uint16_t result, WireReader& in) {
    ShopInfoReceiveVo vo = FieldsRead::record<ShopInfoReceiveVo>(in);
    vo.sAction = action;
    vo.sResult = result;
    vo.nArrNum = static_cast<uint32_t>(vo.vos.size());
    for (GoodsVo& goods : vo.vos)
        goods.index = GoodsVo::makeIndex(goods.sShopType, goods.nItemType, goods.nItemData1, goods.nItemData2,
                                         goods.sBuyAmount);
    return vo;
}

void ShopInfoReceive::body(uint16_t action, uint16_t result, WireReader& in) {
    // Released before the body is read: a reply cut short still answers the request. The buy
    // buttons wait for the item message that brings the goods to the bag, not for this answer.
    engine::ButtonCoolDownManager::getInstatnce().stopCoolDown(CdFlag::USE_QUICK);
    // A refused reply is not read further: its head may be cut short.
    std::optional<ShopInfoReceiveVo> vo;
    if (result == 0) vo = decodeShop(action, result, in);
    if (!vo) {
        showResultError(Protocol::SHOP_INFO, result, true);
        return;
    }
    ShopInfoData& shops = ShopInfoData::getInstance();
    auto& observers = InterFaceManager::getInstance();
    switch (action) {
        case A::ReqQeuryShopList_Begin:
            shops.clear(vo->nShopType);
            break;
        case A::ReqQeuryShopList_Data:
            shops.addGoodsVos(vo->vos);
            break;
        case A::ReqQeuryShopList_End:
            observers.update(&IShopUpdate::updateShop, static_cast<const ShopInfoReceiveVo*>(nullptr));
            break;
        case A::ReqBuyItem:
            purchaseFollowUp(*vo);
            observers.update(&IShopUpdate::updateShop, &*vo);
            break;
        default:
            break;
    }
    observers.update(&ITimeQueue::updateTimeQueue);
}

void ShopInfoReceive::purchaseFollowUp(const ShopInfoReceiveVo& vo) {
    switch (vo.nShopType) {
        case ShopType::SHOP_ENUM_LOYALTY:
            // The reply names the stock left of the offer of that bundle size (none named: a single one).
            if (auto goods = ShopInfoData::getInstance().getGoodsVoByData(
                    vo.nShopType, vo.nParam1, vo.nParam2, vo.nParam3, std::max(1u, vo.nParam6)))
                goods->nLeftAmount = vo.nParam4;
            break;
        case ShopType::SHOP_ENUM_HONOR:
            ShopNetLogic::requestGoodsListByShopType(ShopType::SHOP_ENUM_LOYALTY);
            if (AllianceHooks::honorGoodBought)
                AllianceHooks::honorGoodBought(vo.nParam1, vo.nParam2, vo.nParam3, vo.nParam6);
            break;
        default:
            break;
    }
}

}  // namespace game
