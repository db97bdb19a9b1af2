/*
 * Ties the shop message's writer and reader to the same protocol number, so that requests and
 * replies share it.
 */
#include "game/module/buy/net/BuyMessages.h"

#include "game/module/buy/net/ShopInfo.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/MessageRegistry.h"

namespace game {

void registerBuyMessages(MessageRegistry& registry) {
    registry.writer<ShopInfoSend>(Protocol::SHOP_INFO);
    registry.reader<ShopInfoReceive>(Protocol::SHOP_INFO);
}

}  // namespace game
