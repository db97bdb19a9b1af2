/*
 * Ties this request to the ALLIANCE_GIFT id; ActionSendVo supplies the body.
 */
#include "game/net/vo/send/allianceSendVo/AllianceGiftSendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

AllianceGiftSendVo::AllianceGiftSendVo() : ActionSendVo(Protocol::ALLIANCE_GIFT) {}

}  // namespace game
