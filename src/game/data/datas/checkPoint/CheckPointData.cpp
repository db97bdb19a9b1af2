/*
 * Files stage progress in a map through a size limit, and lists the ids in arrival order beside
 * it.
 */
#include "game/data/datas/checkPoint/CheckPointData.h"

#include "game/data/MyStaticData.h"

namespace game {

bool CheckPointData::updateNewCheckPoint(const Stage& stage) {
    if (!stage) return false;
    // Every stage of the campaign is a row of its table (beside the chapters' rows).
    if (auto tables = MyStaticData::current(); tables && !tables->checkPointInfo.empty())
        _limit.setLimit(tables->checkPointInfo.size());
    const StoreLimit::Filed filed = _limit.file(_dic, stage->nPassID, stage);
    // Only an added stage is listed: a replaced one already is, and a refused one has no record.
    if (filed == StoreLimit::Filed::ADDED) _checkPointCompleteList.push_back(stage->nPassID);
    return filed != StoreLimit::Filed::REFUSED;
}

CheckPointData::Stage CheckPointData::getOne(uint32_t passId) const {
    auto found = _dic.find(passId);
    return found == _dic.end() ? nullptr : found->second;
}

bool CheckPointData::judgeCheckPointBo(uint32_t passId) const {
    const Stage stage = getOne(passId);
    return stage && stage->sPassed == 1;
}

void CheckPointData::dataDispose() {
    _checkPointCompleteList.clear();
    _dic.clear();
    initQuest = false;
}

}  // namespace game
