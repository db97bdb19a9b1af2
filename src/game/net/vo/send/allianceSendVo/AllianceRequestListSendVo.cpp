/*
 * Ties this request to the ALLIANCE_REQUEST_LIST id; ActionSendVo supplies the body.
 */
#include "game/net/vo/send/allianceSendVo/AllianceRequestListSendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

AllianceRequestListSendVo::AllianceRequestListSendVo() : ActionSendVo(Protocol::ALLIANCE_REQUEST_LIST) {}

}  // namespace game
