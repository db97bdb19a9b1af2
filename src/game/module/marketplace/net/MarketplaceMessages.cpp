/*
 * Binds protocol 5106 in both directions, giving the registry one writer for the request and one
 * reader for the reply.
 */
#include "game/module/marketplace/net/MarketplaceMessages.h"

#include "game/module/marketplace/net/MarketPlace.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/MessageRegistry.h"

namespace game {

void registerMarketplaceMessages(MessageRegistry& registry) {
    registry.writer<MarketPlaceSend>(Protocol::ALLIANCE_MARKETPLACE);
    registry.reader<MarketPlaceReceive>(Protocol::ALLIANCE_MARKETPLACE);
}

}  // namespace game
