/*
 * Sends the ranking request and joins the answer's frames into one shared record. processor adds
 * each frame's entries to that record and tells the ISGScore listeners when the last frame has
 * come.
 */
#include "game/module/map/world/net/ServerGroupScore.h"

#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/map/world/interfaces/ISGScore.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"

namespace game {

ServerGroupScoreSendVo::ServerGroupScoreSendVo() : SendVo(Protocol::SERVER_GROUP_SCORE) {}

void ServerGroupScoreSendVo::fields(SendFields& out) const {
    out.s("sAction", sAction).s("sResult", sResult).n("nMyScore", nMyScore);
    out.n("nParam1", nParam1).n("nParam2", nParam2).s("sCount", sCount).s("nEndFlag", nEndFlag);
}

// Starts out null and is returned by reference, so that clear can put a new record in its place.
std::shared_ptr<ServerGroupScoreReceiveVo>& ServerGroupScoreReceive::accumulated() {
    static std::shared_ptr<ServerGroupScoreReceiveVo> record;
    return record;
}

void ServerGroupScoreReceive::clear() {
    accumulated() = std::make_shared<ServerGroupScoreReceiveVo>();
}

void ServerGroupScoreReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    ServerGroupScoreReceiveVo frame = FieldsRead::record<ServerGroupScoreReceiveVo>(in);

    // Covers a frame that arrives before any request has created the record.
    if (!accumulated()) clear();
    ServerGroupScoreReceiveVo& record = *accumulated();
    // Single values are overwritten, so the latest frame wins; only the entries below add up.
    record.sAction = frame.sAction;
    record.sResult = frame.sResult;
    record.nMyScore = frame.nMyScore;
    record.nParam1 = frame.nParam1;
    record.nParam2 = frame.nParam2;
    record.nEndFlag = frame.nEndFlag;
    static StoreLimit limit("kingdom score ranking", MAX_ENTRIES);
    for (const ServerGroupScoreVo& entry : frame.stMsg) {
        // At the first refusal the rest of the frame's entries are dropped, which keeps the record
        // from growing without bound.
        if (!limit.admits(record.stMsg.size())) break;
        record.stMsg.push_back(entry);
    }
    // Counts what is stored, not what the frame claims: frames with 50 and 20 admitted entries
    // give 70.
    record.sCount = static_cast<uint32_t>(record.stMsg.size());
    if (frame.nEndFlag == 1) InterFaceManager::getInstance().update(&ISGScore::updateSGScore, record);
}

}  // namespace game
