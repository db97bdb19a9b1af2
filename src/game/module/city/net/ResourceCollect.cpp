/*
 * Sends the collection request and applies its reply to the building output model. A reply goes
 * from `body` through `decodeCollect`, which splits it into the collection and the optional
 * reports, and each report is then stored in `ResourceUpManager` as a held record. The production
 * bonuses are computed before the first report is stored, while the amount toast and the closing
 * update follow the last one.
 */
#include "game/module/city/net/ResourceCollect.h"

#include "game/common/ResourceUpManager.h"
#include "game/common/ResourceUpVo.h"
#include "game/data/CityData.h"
#include "game/data/vo/ResourceCollectVo.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"

namespace game {

ResourceCollectSendVo::ResourceCollectSendVo() : ActionSendVo(Protocol::RESOURCE_COLLECT) {}

void ResourceCollectSendVo::fields(SendFields& out) const {
    ActionSendVo::fields(out);
    out.n("nBuildType", nBuildType).i64("i64BuildID", i64BuildID).n("nParam", nParam);
}

ResourceCollectReceiveVo ResourceCollectReceive::decodeCollect(uint16_t action, uint16_t result,
                                                               WireReader& in) {
    auto vo = FieldsRead::record<ResourceCollectReceiveVo>(in);
    vo.sAction = action;
    vo.sResult = result;
    // The collection takes 16 bytes (4 + 8 + 4) and has to be read first; a frame that ends there
    // leaves `reports` empty, which `body` treats differently from a list without entries.
    if (in.hasMore()) vo.reports = FieldsRead::record<ResourceCollectReceiveVo::Reports>(in);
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
    if (!vo.reports) return;
    uint32_t buildType = vo.nBuildType;
    for (const auto& report : vo.reports->stMsg) {
        output.updateData(report.idBuild, ResourceCollectVo(report.idBuild, report.nLastCollectTime,
                                                            report.nLastUpdateTime, report.nRecoverData));
        // Looks only until a type is found: with amount 500 and type 0, a first report whose
        // building the city does not know leaves 0, and the next known building sets the type.
        // Without city data it stays 0.
        if (vo.nParam != 0 && buildType == 0 && CityData::cityDataFull)
            if (const BuildDataVo* building = CityData::cityDataFull->getBuildById(report.idBuild))
                buildType = building->type;
    }
    if (vo.nParam != 0) output.pushHintNum(buildType, vo.nParam);
    if (vo.reports->sEndFlag == 1) output.updateAtTime();
}

}  // namespace game
