#include "game/module/alliance/net/AllianceList.h"

#include "game/net/core/Protocol.h"

namespace game {

AllianceListSendVo::AllianceListSendVo() : ActionSendVo(Protocol::ALLIANCE_LIST) {}

AllianceListReceive::AllianceListReceive() = default;

}  // namespace game
