#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/data/datas/DataStore.h"
#include "game/data/vo/march/MapMarchDataReceiveVo.h"

namespace game {

// Every march the country map shows, by the decimal text of its id, in no
// order. A push for a march held replaces its record.
class MarchInfoData : public IDataDispose, public DataStore<MarchInfoData> {
public:
    using March = std::shared_ptr<MapMarchDataReceiveVo>;

    void add(const March& march);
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
};

}  // namespace game
