/*
 * Ties this request to ALLIANCE_MEMBER_INFO, an id separate from ALLIANCE_MEMBER_LIST.
 */
#include "game/net/vo/send/allianceSendVo/AllianceMemberSendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

AllianceMemberSendVo::AllianceMemberSendVo() : ActionSendVo(Protocol::ALLIANCE_MEMBER_INFO) {}

}  // namespace game
