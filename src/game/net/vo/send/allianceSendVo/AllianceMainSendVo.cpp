/*
 * Ties this request to the ALLIANCE_MAIN id; ActionSendVo supplies the body.
 */
#include "game/net/vo/send/allianceSendVo/AllianceMainSendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

AllianceMainSendVo::AllianceMainSendVo() : ActionSendVo(Protocol::ALLIANCE_MAIN) {}

}  // namespace game
