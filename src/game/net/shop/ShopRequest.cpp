#include "game/net/shop/ShopRequest.h"

#include "game/net/core/Protocol.h"

namespace game {

ShopInfoSendVo::ShopInfoSendVo() : ActionSendVo(Protocol::SHOP_INFO) {}

void ShopInfoSendVo::fields(SendFields& out) const {
    ActionSendVo::fields(out);
    out.n("nShopType", nShopType).n("nParam1", nParam1).n("nParam2", nParam2).n("nParam3", nParam3);
    out.n("nParam4", nParam4).n("nParam5", nParam5).n("nParam6", nParam6).n("nArrNum", nArrNum);
}

}  // namespace game
