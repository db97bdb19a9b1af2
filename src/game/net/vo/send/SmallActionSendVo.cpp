/*
 * Sends the base class's fields followed by a counted parameter list.
 */
#include "game/net/vo/send/SmallActionSendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

SmallActionSendVo::SmallActionSendVo() : ActionSendVo(Protocol::SMALL_ACTION) {}

void SmallActionSendVo::fields(SendFields& out) const {
    ActionSendVo::fields(out);
    // Taking the count from the vector keeps both in step; an empty list sends 0.
    out.n("nParamNumber", static_cast<int64_t>(nParam.size())).list32("nParam", nParam);
}

}  // namespace game
