#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/datas/DataStore.h"
#include "game/data/datas/march/OrderedMarchStore.h"

namespace game {

// The player's own marches, in the order they set out: the march queue, its
// count and the rules that wait for no march to be out.
class MarchOwnerData : public OrderedMarchStore, public IDataDispose, public DataStore<MarchOwnerData> {
public:
    // One position per march, 0 to n-1, for the march queue's rows.
    std::vector<uint32_t> getArmyMarchList() const { return positionList(); }

    void dataDispose() override { dispose(); }

private:
    friend class DataStore<MarchOwnerData>;
    MarchOwnerData() : OrderedMarchStore("own march store") {}
};

}  // namespace game
