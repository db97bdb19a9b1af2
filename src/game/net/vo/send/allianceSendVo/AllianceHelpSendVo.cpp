/*
 * Ties this request to the ALLIANCE_HELP id; ActionSendVo supplies the body.
 */
#include "game/net/vo/send/allianceSendVo/AllianceHelpSendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

AllianceHelpSendVo::AllianceHelpSendVo() : ActionSendVo(Protocol::ALLIANCE_HELP) {}

}  // namespace game
