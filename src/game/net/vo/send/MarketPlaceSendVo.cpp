/*
 * Ties this request to ALLIANCE_MARKETPLACE; the class name omits the alliance part.
 */
#include "game/net/vo/send/MarketPlaceSendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

MarketPlaceSendVo::MarketPlaceSendVo() : ActionSendVo(Protocol::ALLIANCE_MARKETPLACE) {}

}  // namespace game
