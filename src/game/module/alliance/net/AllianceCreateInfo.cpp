#include "game/module/alliance/net/AllianceCreateInfo.h"

#include "game/net/core/Protocol.h"

namespace game {

AllianceCreateSendVo::AllianceCreateSendVo() : ActionSendVo(Protocol::ALLIANCE_CREATE) {}

AllianceCreateInfoReceive::AllianceCreateInfoReceive() = default;

}  // namespace game
