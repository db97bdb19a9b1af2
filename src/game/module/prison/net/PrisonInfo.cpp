#include "game/module/prison/net/PrisonInfo.h"

#include "game/net/core/Protocol.h"

namespace game {

PrisonInfoSendVo::PrisonInfoSendVo() : SendVo(Protocol::PRISON_INFO) {}

void PrisonInfoSendVo::fields(SendFields& out) const {
    out.s("action", action).s("sResult", 0).i64("i64Data", i64Data).n("nCount", nCount);
}

PrisonInfoReceive::PrisonInfoReceive() = default;

}  // namespace game
