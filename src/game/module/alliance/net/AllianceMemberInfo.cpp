#include "game/module/alliance/net/AllianceMemberInfo.h"

#include "game/net/core/Protocol.h"

namespace game {

AllianceMemberSendVo::AllianceMemberSendVo() : ActionSendVo(Protocol::ALLIANCE_MEMBER_INFO) {}

AllianceMemberInfoReceive::AllianceMemberInfoReceive() = default;

}  // namespace game
