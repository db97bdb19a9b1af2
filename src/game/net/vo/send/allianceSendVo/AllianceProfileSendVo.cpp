/*
 * Ties this request to ALLIANCE_PROFILE; user profiles use USER_PROFILE instead.
 */
#include "game/net/vo/send/allianceSendVo/AllianceProfileSendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

AllianceProfileSendVo::AllianceProfileSendVo() : ActionSendVo(Protocol::ALLIANCE_PROFILE) {}

}  // namespace game
