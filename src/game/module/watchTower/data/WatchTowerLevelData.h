#pragma once

#include <cstdint>

#include "game/data/datas/DataStore.h"

namespace game {

// The watchtower level last handed to a watchtower panel, which decides
// what the watchtower's views reveal of incoming marches. It goes back to 0
// on logout, so that another account sees nothing its own watchtower does
// not reveal.
class WatchTowerLevelData : public IDataDispose, public DataStore<WatchTowerLevelData> {
public:
    uint32_t level = 0;

    void dataDispose() override { level = 0; }

private:
    friend class DataStore<WatchTowerLevelData>;
    WatchTowerLevelData() = default;
};

}  // namespace game
