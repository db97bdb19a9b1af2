#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/datas/DataStore.h"
#include "game/module/map/country/data/RebelArmyVo.h"

namespace game {

// The rebel-army levels the player has beaten, one entry per kind in order of
// arrival, and the energy one rebel attack costs. Account state: cleared on
// logout.
class RebelArmyData : public IDataDispose, public DataStore<RebelArmyData> {
public:
    // Sets the level of the entry of that kind, or appends the entry.
    void update(const std::shared_ptr<RebelArmyVo>& entry);
    // The highest level beaten of any kind; 0 when none.
    uint32_t getNowLevel() const;
    const std::vector<std::shared_ptr<RebelArmyVo>>& list() const { return _list; }

    // Set by the rebel-army pop-up from the rebel it shows, read by the
    // send-troops panel against the player's energy.
    uint32_t needEnergy = 0;

    void dataDispose() override;

private:
    friend class DataStore<RebelArmyData>;
    RebelArmyData() = default;

    std::vector<std::shared_ptr<RebelArmyVo>> _list;
};

}  // namespace game
