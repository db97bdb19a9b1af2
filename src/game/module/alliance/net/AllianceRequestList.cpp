#include "game/module/alliance/net/AllianceRequestList.h"

#include "game/net/core/Protocol.h"

namespace game {

AllianceRequestListSendVo::AllianceRequestListSendVo() : ActionSendVo(Protocol::ALLIANCE_REQUEST_LIST) {}

AllianceRequestListReceive::AllianceRequestListReceive() = default;

}  // namespace game
