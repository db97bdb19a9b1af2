#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/data/datas/DataStore.h"
#include "game/data/datas/KeyedList.h"
#include "game/data/vo/prison/PrisonerDataVo.h"

namespace game {

// The generals held in the player's prison, and those held in the city the
// map last asked about, each by the decimal text of the general's id.
class PrisonInfoData : public IDataDispose, public DataStore<PrisonInfoData> {
public:
    using Prisoner = std::shared_ptr<PrisonerDataVo>;
    using Ids = std::vector<std::string>;

    // Own prison: a prisoner in state 2 is not kept.
    void updateAddPrison(const Prisoner& vo);
    Prisoner getPrisonVo(const std::string& id) const { return _prison.get(id); }
    // After a release, and after an execution.
    void DiposePrison(const std::string& id) { _prison.remove(id); }
    void killPrison(const std::string& id) { _prison.remove(id); }
    void removePrisonList() { _prison.clear(); }
    const Ids& prisonList() const { return _prison.keys(); }

    // The other city's prison.
    void updateQueryPrison(const Prisoner& vo) { _queried.put(vo->i64PrisonerID.toString(), vo); }
    Prisoner getListVo(const std::string& id) const { return _queried.get(id); }
    void removeList() { _queried.clear(); }
    const Ids& list() const { return _queried.keys(); }

    // The prison reader's mark between frames: the next list frame (own or
    // queried) empties its list first. A list in several frames (results 2,
    // then 3) thus empties it on its first frame only; a frame with result 0
    // or 3 sets the mark again.
    bool needClear = true;
    // Complete answers to the other city's query: a view waiting for its own query's answer is not
    // built by a notice of the own prison from the list an earlier query left.
    uint64_t queriedAnswers = 0;

    void dataDispose() override {
        removePrisonList();
        removeList();
        needClear = true;
    }

private:
    friend class DataStore<PrisonInfoData>;
    PrisonInfoData() = default;

    KeyedList<std::string, PrisonerDataVo> _prison;
    KeyedList<std::string, PrisonerDataVo> _queried;
};

}  // namespace game
