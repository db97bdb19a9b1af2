#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/datas/DataStore.h"
#include "game/data/datas/KeyedList.h"
#include "game/data/datas/StoreLimit.h"
#include "game/data/vo/activity/ActivityInfoReceiveVo.h"
#include "game/data/vo/activity/ActivityRankReceiveVo.h"
#include "game/data/vo/activity/ActivityTimeVo.h"

namespace game {

// The timed activities: the schedule of the ranked contests (types 1002 to
// 1008) and of the server-opening activities (above 6000), each by type in
// order of first arrival; the detail on view; the member ranking of the
// player's alliance by place; and the past periods of the history walk.
// Times are kept as received.
class ActivityData : public IDataDispose, public DataStore<ActivityData> {
public:
    using Time = std::shared_ptr<ActivityTimeVo>;
    using Rank = std::shared_ptr<ActivityRankReceiveVo>;

    // The types above it are server-opening activities.
    static constexpr uint32_t OPEN_SERVICE_ABOVE = 6000;
    // The most places of the member ranking: a ranking's length, beyond which new places are refused.
    static constexpr size_t MAX_RANK_PLACES = StoreLimit::PAGE;

    // The history walk's counter: -1 when no walk runs, else 1 to 3.
    int32_t HaveRequst = -1;
    // The last top-three reply, and the last reply of any other action.
    Rank AllianceTreerankdata;
    Rank AllianceRankdata;

    // A contest replaces its listed schedule in place or is appended; any
    // other type goes to the server-opening list.
    void addTimeVo(const Time& vo);
    // Types above 6000 only; any other is dropped.
    void addTimeVoOpen(const Time& vo);
    void addTimeVos(const std::vector<Time>& vos);
    void removeTimeVo(const ActivityTimeVo& vo);
    void removeTimeVos(const std::vector<Time>& vos);
    void removeVos(const std::vector<Time>& vos) { removeTimeVos(vos); }
    const std::vector<uint32_t>& indexs() const { return _times.keys(); }
    const std::vector<uint32_t>& indexsOpenService() const { return _timesOpenService.keys(); }
    Time getActiviTime(uint32_t type) const { return _times.get(type); }
    Time getActiviOpenTime(uint32_t type) const { return _timesOpenService.get(type); }

    void addActivityDefail(const std::shared_ptr<ActivityInfoReceiveVo>& vo) { _activityDefail = vo; }
    const std::shared_ptr<ActivityInfoReceiveVo>& getActivityDefail() const { return _activityDefail; }
    void clearActivityDefail() { _activityDefail.reset(); }

    // A place is listed once; its line is the latest.
    void updateAllianceRank(const std::shared_ptr<ActivityRankVo>& vo) {
        _rankLimit.put(_activityRank, vo->nRank, vo);
    }
    const std::vector<uint32_t>& activityRank() const { return _activityRank.keys(); }
    std::shared_ptr<ActivityRankVo> getAllianceRankVo(uint32_t place) const {
        return _activityRank.get(place);
    }
    void clearAllianceRank() { _activityRank.clear(); }

    // A period is kept unless its begin time is 0 (no such period).
    void addActivityRankdate(const Rank& vo);
    // The latest period of that begin time, or null.
    Rank getRankdateList(uint32_t beginTime) const;
    const std::vector<Rank>& getAllRankList() const { return _rankdataList; }
    void clearHistoryList() { _rankdataList.clear(); }
    void CurrentHistoryRankdate(const Rank& vo) { _rankdata = vo; }
    const Rank& GetCurrentHistoryRankdate() const { return _rankdata; }

    // Everything goes, the walk included: the detail and rankings are the account's too.
    void dataDispose() override;

private:
    friend class DataStore<ActivityData>;
    ActivityData() = default;

    KeyedList<uint32_t, ActivityTimeVo> _times;
    KeyedList<uint32_t, ActivityTimeVo> _timesOpenService;
    std::shared_ptr<ActivityInfoReceiveVo> _activityDefail;
    KeyedList<uint32_t, ActivityRankVo> _activityRank;
    StoreLimit _rankLimit{"activity member ranking", MAX_RANK_PLACES};
    std::vector<Rank> _rankdataList;
    Rank _rankdata;
};

}  // namespace game
