/*
 * Files activity time records by `nType` into two tables and keeps rank records in a list searched
 * by begin time. `addTimeVo` is the entry for time records: types outside its range go on to
 * `addTimeVoOpen`, which ignores those not above `OPEN_SERVICE_ABOVE`. `dataDispose` empties it
 * all.
 */
#include "game/data/datas/ActivityData.h"

#include "game/data/type/ActivityCfgType.h"

namespace game {

void ActivityData::addTimeVo(const Time& vo) {
    if (vo->nType >= ActivityCfgType::PERSON_EASY && vo->nType <= ActivityCfgType::KINGDOM_KVK_ALLIANCE)
        _times.put(vo->nType, vo);
    else
        addTimeVoOpen(vo);
}

void ActivityData::addTimeVoOpen(const Time& vo) {
    if (vo->nType > OPEN_SERVICE_ABOVE) _timesOpenService.put(vo->nType, vo);
}

void ActivityData::addTimeVos(const std::vector<Time>& vos) {
    for (const Time& vo : vos) addTimeVo(vo);
}

// Only the type counts, so any record of the same type removes the stored one.
void ActivityData::removeTimeVo(const ActivityTimeVo& vo) {
    if (!_times.remove(vo.nType)) _timesOpenService.remove(vo.nType);
}

void ActivityData::removeTimeVos(const std::vector<Time>& vos) {
    for (const Time& vo : vos) removeTimeVo(*vo);
}

void ActivityData::addActivityRankdate(const Rank& vo) {
    // A begin time of 0 is never stored, so asking `getRankdateList` for 0 gives null.
    if (vo->nBeginTime != 0) _rankdataList.push_back(vo);
}

ActivityData::Rank ActivityData::getRankdateList(uint32_t beginTime) const {
    // Searched from the back, so among records with equal begin times the one added last wins.
    for (auto it = _rankdataList.rbegin(); it != _rankdataList.rend(); ++it)
        if ((*it)->nBeginTime == beginTime) return *it;
    return nullptr;
}

void ActivityData::dataDispose() {
    HaveRequst = -1;
    _times.clear();
    _timesOpenService.clear();
    _activityDefail.reset();
    _activityRank.clear();
    _rankdataList.clear();
    _rankdata.reset();
    AllianceTreerankdata.reset();
    AllianceRankdata.reset();
}

}  // namespace game
