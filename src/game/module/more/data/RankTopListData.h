#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/datas/DataStore.h"
#include "game/data/datas/KeyedList.h"
#include "game/module/more/data/RankToplistInfoVo.h"

namespace game {

// The ranking on view, by target in order of first arrival, and the
// rankings overview (the leader of each ranking), as the lines arrived.
class RankTopListData : public IDataDispose, public DataStore<RankTopListData> {
public:
    using Line = std::shared_ptr<RankToplistInfoVo>;

    void update(const Line& vo) { _list.put(vo->idTarget, vo); }
    Line getOne(uint32_t idTarget) const { return _list.get(idTarget); }
    const std::vector<uint32_t>& list() const { return _list.keys(); }
    void removeAll() { _list.clear(); }

    void updatePage(const Line& vo) { _pageList.push_back(vo); }
    const std::vector<Line>& pageList() const { return _pageList; }
    void removeAllPage() { _pageList.clear(); }

    void dataDispose() override {
        removeAll();
        removeAllPage();
    }

private:
    friend class DataStore<RankTopListData>;
    RankTopListData() = default;

    KeyedList<uint32_t, RankToplistInfoVo> _list;
    std::vector<Line> _pageList;
};

}  // namespace game
