#include "game/module/alliance/net/AllianceMemberList.h"

#include "game/net/core/Protocol.h"

namespace game {

AllianceMemberListSendVo::AllianceMemberListSendVo() : ActionSendVo(Protocol::ALLIANCE_MEMBER_LIST) {}

AllianceMemberListReceive::AllianceMemberListReceive() = default;

}  // namespace game
