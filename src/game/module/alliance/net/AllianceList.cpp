#include "game/module/alliance/net/AllianceList.h"

#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IAllianceJoinAward.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"

namespace game {

AllianceListSendVo::AllianceListSendVo() : SendVo(Protocol::ALLIANCE_LIST) {}

void AllianceListSendVo::fields(SendFields& out) const {
    out.n("nData", nData)
        .s("sResult", sResult)
        .s("sCount", static_cast<int64_t>(idAlliance.size()))
        .list32("idAlliance", idAlliance);
}

void AllianceListReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    in.u32();
    const uint16_t result = in.u16();
    if (result == 0) return;
    InterFaceManager::getInstance().update(&IAllianceJoinAward::allianceListRefused);
    showResultError(Protocol::ALLIANCE_LIST, result, true);
}

}  // namespace game
