#include "game/module/alliance/net/AllianceHelp.h"

#include "game/net/core/Protocol.h"

namespace game {

AllianceHelpSendVo::AllianceHelpSendVo() : ActionSendVo(Protocol::ALLIANCE_HELP) {}

AllianceHelpReceive::AllianceHelpReceive() = default;

}  // namespace game
