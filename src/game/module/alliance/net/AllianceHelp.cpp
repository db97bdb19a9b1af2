#include "game/module/alliance/net/AllianceHelp.h"

#include "game/net/core/Protocol.h"

namespace game {

AllianceHelpSendVo::AllianceHelpSendVo() : ActionSendVo(Protocol::ALLIANCE_HELP) {}

void AllianceHelpSendVo::fields(SendFields& out) const {
    ActionSendVo::fields(out);
    out.n("nContribution", 0).n("nContributionUpperLimit", 0).i64("i64Data1", i64Data1);
}

AllianceHelpReceive::AllianceHelpReceive() = default;

}  // namespace game
