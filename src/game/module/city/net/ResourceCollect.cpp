#include "game/module/city/net/ResourceCollect.h"

#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"

namespace game {

ResourceCollectSendVo::ResourceCollectSendVo() : ActionSendVo(Protocol::RESOURCE_COLLECT) {}

ResourceCollectReceiveVo::ResourceCollectReceiveVo() : ReceiveVo(Protocol::RESOURCE_COLLECT) {}

ResourceCollectReceiveVo ResourceCollectReceive::decodeCollect(uint16_t action, uint16_t result,
                                                               WireReader& in) {
    ResourceCollectReceiveVo vo;
    vo.sAction = action;
    vo.sResult = result;
    vo.buildType = in.u32();
    vo.buildId = in.u64Pair();
    vo.collected = in.u32();
    if (!in.hasMore()) return vo;
    vo.endFlag = in.u16();
    uint32_t count = in.countU16(REPORT_SIZE);
    vo.reports.reserve(count);  // bounded by the bytes left
    for (uint32_t i = 0; i < count; ++i) {
        ResourceCollectReceiveVo::Report report;
        report.buildId = in.u64Pair();
        report.lastCollectTime = in.u32();
        report.lastUpdateTime = in.u32();
        report.amount = in.u32();
        vo.reports.push_back(report);
    }
    return vo;
}

void ResourceCollectReceive::body(uint16_t action, uint16_t result, WireReader& in) {
    if (result != 0) {
        showResultError(Protocol::RESOURCE_COLLECT, result, false);
        return;
    }
    decodeCollect(action, result, in);
}

}  // namespace game
