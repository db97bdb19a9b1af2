#include "game/module/buy/net/ShopInfo.h"

#include "game/net/core/Protocol.h"

namespace game {

ShopInfoSendVo::ShopInfoSendVo() : ActionSendVo(Protocol::SHOP_INFO) {}

ShopInfoReceive::ShopInfoReceive() = default;

}  // namespace game
