#include "game/module/city/net/ResourceCollect.h"

#include "game/common/ResourceUpManager.h"
#include "game/common/ResourceUpVo.h"
#include "game/data/CityData.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"

namespace game {

ResourceCollectSendVo::ResourceCollectSendVo() : ActionSendVo(Protocol::RESOURCE_COLLECT) {}

void ResourceCollectSendVo::fields(SendFields& out) const {
    ActionSendVo::fields(out);
    out.n("nBuildType", nBuildType).i64("i64BuildID", i64BuildID).n("nParam", nParam);
}

ResourceCollectReceiveVo::ResourceCollectReceiveVo() : ReceiveVo(Protocol::RESOURCE_COLLECT) {}

ResourceCollectReceiveVo ResourceCollectReceive::decodeCollect(uint16_t action, uint16_t result,
                                                               WireReader& in) {
    ResourceCollectReceiveVo vo;
    vo.sAction = action;
    vo.sResult = result;
    vo.nBuildType = in.u32();
    vo.i64BuildID = in.u64Pair();
    vo.nParam = in.u32();
    if (!in.hasMore()) return vo;
    vo.hasReports = true;
    vo.sEndFlag = in.u16();
    vo.sCount = in.countU16(REPORT_SIZE);
    vo.stMsg.reserve(vo.sCount);  // bounded by the bytes left
    for (uint32_t i = 0; i < vo.sCount; ++i) {
        UInt64 id = in.u64Pair();
        uint32_t collected = in.u32();
        uint32_t updated = in.u32();
        vo.stMsg.emplace_back(id, collected, updated, in.u32());
    }
    return vo;
}

void ResourceCollectReceive::body(uint16_t action, uint16_t result, WireReader& in) {
    if (result != 0) {
        showResultError(Protocol::RESOURCE_COLLECT, result, false);
        return;
    }
    ResourceCollectReceiveVo vo = decodeCollect(action, result, in);
    // The output store forgets the bonuses at logout, so it stands before they are reckoned, even for a
    // reply without reports.
    ResourceUpManager& output = ResourceUpManager::getInstance();
    if (!ResourceUpVo::bonusesComputed()) ResourceUpVo::calc(ResourceUpVo::ALL);
    if (!vo.hasReports) return;
    uint32_t buildType = vo.nBuildType;
    for (const ResourceCollectVo& report : vo.stMsg) {
        output.updateData(report.idBuild, report);
        if (vo.nParam != 0 && buildType == 0 && CityData::cityDataFull)
            if (const BuildDataVo* building = CityData::cityDataFull->getBuildById(report.idBuild))
                buildType = building->type;
    }
    if (vo.nParam != 0) output.pushHintNum(buildType, vo.nParam);
    if (vo.sEndFlag == 1) output.updateAtTime();
}

}  // namespace game
