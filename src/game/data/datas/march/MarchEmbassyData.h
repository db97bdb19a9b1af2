#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/datas/DataStore.h"
#include "game/data/datas/march/OrderedMarchStore.h"

namespace game {

// The allied reinforcements stationed in the player's city, rebuilt whole by
// each list the server sends.
class MarchEmbassyData : public OrderedMarchStore, public IDataDispose, public DataStore<MarchEmbassyData> {
public:
    using OrderedMarchStore::getCurrentNum;
    using OrderedMarchStore::update;
    // A copy of the ids, in order, for the embassy's rows.
    std::vector<std::string> getArmyMarchList() const { return ids(); }

    void dataDispose() override { dispose(); }

private:
    friend class DataStore<MarchEmbassyData>;
    MarchEmbassyData() : OrderedMarchStore("embassy march store") {}
};

}  // namespace game
