/*
 * Ties this request to the ALLIANCE_CREATE id; ActionSendVo supplies the body.
 */
#include "game/net/vo/send/allianceSendVo/AllianceCreateSendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

AllianceCreateSendVo::AllianceCreateSendVo() : ActionSendVo(Protocol::ALLIANCE_CREATE) {}

}  // namespace game
