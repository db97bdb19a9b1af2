#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/datas/DataStore.h"
#include "game/data/datas/march/OrderedMarchStore.h"

namespace game {

// The marches of the alliance's rallies as the war room shows them, rebuilt
// whole by each list the server sends.
class MarchWarRoomData : public OrderedMarchStore, public IDataDispose, public DataStore<MarchWarRoomData> {
public:
    using OrderedMarchStore::getCurrentNum;
    using OrderedMarchStore::update;
    // A copy of the ids, in order, for the rally window's rows.
    std::vector<std::string> getArmyMarchList() const { return ids(); }

    void dataDispose() override { dispose(); }

private:
    friend class DataStore<MarchWarRoomData>;
    MarchWarRoomData() : OrderedMarchStore("war room march store") {}
};

}  // namespace game
