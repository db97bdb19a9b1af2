#include "game/module/alliance/net/AllianceProfile.h"

#include "game/net/core/Protocol.h"

namespace game {

AllianceProfileSendVo::AllianceProfileSendVo() : ActionSendVo(Protocol::ALLIANCE_PROFILE) {}

AllianceProfileReceive::AllianceProfileReceive() = default;

}  // namespace game
