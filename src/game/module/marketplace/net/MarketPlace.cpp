#include "game/module/marketplace/net/MarketPlace.h"

#include "game/net/core/Protocol.h"

namespace game {

MarketPlaceSendVo::MarketPlaceSendVo() : ActionSendVo(Protocol::ALLIANCE_MARKETPLACE) {}

MarketPlaceReceive::MarketPlaceReceive() = default;

}  // namespace game
