#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/data/datas/DataStore.h"
#include "game/data/datas/StoreLimit.h"
#include "game/data/vo/march/MapMarchDataReceiveVo.h"

namespace game {

// Every march the country map shows, by the decimal text of its id, in no
// order. A push for a march held replaces its record. It holds what a view
// of the map can show; the server's marches beyond that are refused.
class MarchInfoData : public IDataDispose, public DataStore<MarchInfoData> {
public:
    using March = std::shared_ptr<MapMarchDataReceiveVo>;

    // Far more than cross the 60 x 60 cells one view of the map reaches.
    static constexpr size_t MAX_MARCHES = 10000;

    // False when refused: a new march while the store is full.
    bool add(const March& march);
    size_t size() const { return _marchDics.size(); }
    // An id not held changes nothing.
    void remove(const std::string& id);
    // The record of that id, or null.
    March getVobyI64March(const std::string& id) const;
    // A new list of the ids held.
    std::vector<std::string> i64MarchIds() const;

    void clear() { _marchDics.clear(); }
    void dispose() { clear(); }
    void dataDispose() override { dispose(); }

private:
    friend class DataStore<MarchInfoData>;
    MarchInfoData() = default;

    std::map<std::string, March> _marchDics;
    StoreLimit _limit{"map march store", MAX_MARCHES};
};

}  // namespace game
