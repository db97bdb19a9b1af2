#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/datas/DataStore.h"
#include "game/data/datas/march/OrderedMarchStore.h"

namespace game {

// The marches heading for the player's city, as the watchtower lists them.
// A push for a march already listed changes the listed record in place.
class MarchTowerData : public OrderedMarchStore, public IDataDispose, public DataStore<MarchTowerData> {
public:
    using OrderedMarchStore::update;
    // One position per march, 0 to n-1, for the watchtower's rows.
    std::vector<uint32_t> getArmyMarchList() const { return positionList(); }

    void dataDispose() override { dispose(); }

private:
    friend class DataStore<MarchTowerData>;
    MarchTowerData() : OrderedMarchStore("watchtower march store") {}
};

}  // namespace game
