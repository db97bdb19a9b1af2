/*
 * Ties this request to ALLIANCE_MEMBER_LIST, an id separate from ALLIANCE_MEMBER_INFO.
 */
#include "game/net/vo/send/allianceSendVo/AllianceMemberListSendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

AllianceMemberListSendVo::AllianceMemberListSendVo() : ActionSendVo(Protocol::ALLIANCE_MEMBER_LIST) {}

}  // namespace game
