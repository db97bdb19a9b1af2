/*
 * Ties this request to the ALLIANCE_ITEM_SIGN id; ActionSendVo supplies the body.
 */
#include "game/net/vo/send/allianceSendVo/AllianceItemSignSendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

AllianceItemSignSendVo::AllianceItemSignSendVo() : ActionSendVo(Protocol::ALLIANCE_ITEM_SIGN) {}

}  // namespace game
