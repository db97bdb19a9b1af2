#include "game/module/alliance/net/AllianceMain.h"

#include "game/net/core/Protocol.h"

namespace game {

AllianceMainSendVo::AllianceMainSendVo() : ActionSendVo(Protocol::ALLIANCE_MAIN) {}

AllianceMainReceive::AllianceMainReceive() = default;

}  // namespace game
