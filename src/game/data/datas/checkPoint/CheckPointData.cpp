#include "game/data/datas/checkPoint/CheckPointData.h"

namespace game {

void CheckPointData::updateNewCheckPoint(const Stage& stage) {
    if (!stage) return;
    if (_dic.insert_or_assign(stage->nPassID, stage).second)
        _checkPointCompleteList.push_back(stage->nPassID);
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
