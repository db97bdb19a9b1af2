/*
 * Asks for a page of alliances and handles the short answer to that request. The alliances come in
 * a separate message, so success needs no work here, while a refusal has to undo the waiting state
 * that the request left in the page store and the views.
 */
#include "game/module/alliance/net/AllianceList.h"

#include "game/data/datas/alliancedata/AllianceListRespondInfoData.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IAllianceJoinAward.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"

namespace game {

AllianceListSendVo::AllianceListSendVo() : SendVo(Protocol::ALLIANCE_LIST) {}

void AllianceListSendVo::fields(SendFields& out) const {
    // The id list carries no count of its own on the wire, so `sCount` must come before it and
    // match its size.
    out.n("nData", nData)
        .s("sResult", sResult)
        .s("sCount", static_cast<int64_t>(idAlliance.size()))
        .list32("idAlliance", idAlliance);
}

void AllianceListReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    const auto vo = FieldsRead::record<AllianceListReceiveVo>(in);
    if (vo.sResult == 0) return;
    // No page comes for this request: the page it was for may be asked again.
    auto& pages = AllianceListRespondInfoData::getInstance();
    // `queryIndex` names the page last asked for, the one released here.
    pages.releaseIndex(pages.queryIndex);
    InterFaceManager::getInstance().update(&IAllianceJoinAward::allianceListRefused);
    showResultError(Protocol::ALLIANCE_LIST, vo.sResult, true);
}

}  // namespace game
