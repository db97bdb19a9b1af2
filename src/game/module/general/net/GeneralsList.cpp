#include "game/module/general/net/GeneralsList.h"

#include "game/net/core/Protocol.h"

namespace game {

GeneralsListSendVo::GeneralsListSendVo() : ActionSendVo(Protocol::GENERALS_LIST) {}

void GeneralsListSendVo::fields(SendFields& out) const {
    ActionSendVo::fields(out);
    out.n("nData1", nData1).s("sData1", sData1).s("sCount", 0);
}

GeneralsListReceive::GeneralsListReceive() = default;

}  // namespace game
