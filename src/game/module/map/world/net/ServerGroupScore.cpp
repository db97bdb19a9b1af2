#include "game/module/map/world/net/ServerGroupScore.h"

#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/map/world/interfaces/ISGScore.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"

namespace game {

ServerGroupScoreSendVo::ServerGroupScoreSendVo() : SendVo(Protocol::SERVER_GROUP_SCORE) {}

void ServerGroupScoreSendVo::fields(SendFields& out) const {
    out.s("sAction", sAction).s("sResult", sResult).n("nMyScore", nMyScore);
    out.n("nParam1", nParam1).n("nParam2", nParam2).s("sCount", sCount).s("nEndFlag", nEndFlag);
}

ServerGroupScoreReceiveVo::ServerGroupScoreReceiveVo() : ReceiveVo(Protocol::SERVER_GROUP_SCORE) {}

std::shared_ptr<ServerGroupScoreReceiveVo>& ServerGroupScoreReceive::accumulated() {
    static std::shared_ptr<ServerGroupScoreReceiveVo> record;
    return record;
}

void ServerGroupScoreReceive::clear() {
    accumulated() = std::make_shared<ServerGroupScoreReceiveVo>();
}

void ServerGroupScoreReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    const uint32_t action = in.u16();
    const uint32_t result = in.u16();
    const uint32_t myScore = in.u32();
    const uint32_t param1 = in.u32();
    const uint32_t param2 = in.u32();
    const uint32_t count = in.u16();
    const uint32_t endFlag = in.u16();
    in.requireRecords(count, ENTRY_SIZE);
    std::vector<ServerGroupScoreVo> entries;
    for (uint32_t i = 0; i < count; ++i) {
        ServerGroupScoreVo entry;
        entry.nServerGroup = static_cast<int32_t>(in.u32());
        entry.nScore = static_cast<int32_t>(in.u32());
        entries.push_back(entry);
    }

    if (!accumulated()) clear();
    ServerGroupScoreReceiveVo& record = *accumulated();
    record.sAction = action;
    record.sResult = result;
    record.nMyScore = myScore;
    record.nParam1 = param1;
    record.nParam2 = param2;
    record.nEndFlag = endFlag;
    static StoreLimit limit("kingdom score ranking", MAX_ENTRIES);
    for (const ServerGroupScoreVo& entry : entries) {
        if (!limit.admits(record.stMsg.size())) break;
        record.stMsg.push_back(entry);
    }
    record.sCount = static_cast<uint32_t>(record.stMsg.size());
    if (endFlag == 1) InterFaceManager::getInstance().update(&ISGScore::updateSGScore, record);
}

}  // namespace game
