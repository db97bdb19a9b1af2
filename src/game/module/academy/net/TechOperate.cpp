/*
 * Writes a start or finish order for one research and shows an error for a nonzero result; a zero
 * result changes nothing here.
 */
#include "game/module/academy/net/TechOperate.h"

#include "game/net/core/Protocol.h"

namespace game {

TechOperateSendVo::TechOperateSendVo() : SendVo(Protocol::TECH_OPERATE) {}

void TechOperateSendVo::fields(SendFields& out) const {
    out.s("action", action).s("sResult", 0).n("techId", techId);
}

void TechOperateReceive::body(uint16_t, uint16_t result, WireReader&) {
    if (result != 0) showResultError(Protocol::TECH_OPERATE, result, true);
}

}  // namespace game
