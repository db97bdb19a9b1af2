/*
 * The 5106 writer is `FieldsSend` set up with the `MarketPlaceSendVo` layout.
 */
#include "game/net/manager/send/MarketPlaceSend.h"

#include "game/net/vo/send/MarketPlaceSendVo.h"

namespace game {

MarketPlaceSend::MarketPlaceSend() : FieldsSend(MarketPlaceSendVo().layout()) {}

}  // namespace game
