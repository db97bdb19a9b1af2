#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/datas/DataStore.h"
#include "game/data/datas/KeyedList.h"
#include "game/data/datas/StoreLimit.h"
#include "game/module/more/data/RankToplistInfoVo.h"

namespace game {

// The ranking on view, by target in order of first arrival, and the
// rankings overview (the leader of each ranking), by the ranking it leads in
// order of first arrival: an overview sent again replaces its lines in place.
// Each holds at most `MAX_LINES`, a ranking's length; new lines beyond are
// refused, one line a burst.
class RankTopListData : public IDataDispose, public DataStore<RankTopListData> {
public:
    using Line = std::shared_ptr<RankToplistInfoVo>;

    static constexpr size_t MAX_LINES = StoreLimit::PAGE;

    void update(const Line& vo) { _limit.put(_list, vo->idTarget, vo); }
    Line getOne(uint32_t idTarget) const { return _list.get(idTarget); }
    const std::vector<uint32_t>& list() const { return _list.keys(); }
    void removeAll() { _list.clear(); }

    // An overview line's `nRank` is the ranking it leads.
    void updatePage(const Line& vo) { _pageLimit.put(_pageList, vo->nRank, vo); }
    std::vector<Line> pageList() const { return _pageList.records(); }
    void removeAllPage() { _pageList.clear(); }

    void dataDispose() override {
        removeAll();
        removeAllPage();
    }

private:
    friend class DataStore<RankTopListData>;
    RankTopListData() = default;

    KeyedList<uint32_t, RankToplistInfoVo> _list;
    KeyedList<uint32_t, RankToplistInfoVo> _pageList;
    StoreLimit _limit{"ranking", MAX_LINES};
    StoreLimit _pageLimit{"rankings overview", MAX_LINES};
};

}  // namespace game
