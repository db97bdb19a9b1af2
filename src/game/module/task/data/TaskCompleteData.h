#pragma once

#include <cstdint>
#include <vector>

#include "game/data/datas/DataStore.h"

namespace game {

// The configuration ids of the tasks the player has completed, in order of
// arrival; an id may stand twice (one reader tests before adding, one not).
class TaskCompleteData : public IDataDispose, public DataStore<TaskCompleteData> {
public:
    const std::vector<uint32_t>& completeList() const { return _completeList; }
    void updataCompleteData(uint32_t configId) { _completeList.push_back(configId); }

    void dataDispose() override { _completeList.clear(); }

private:
    friend class DataStore<TaskCompleteData>;
    TaskCompleteData() = default;

    std::vector<uint32_t> _completeList;
};

}  // namespace game
