#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/data/datas/DataStore.h"
#include "game/data/vo/TimeQueueVo.h"

namespace game {

// The player's running timed jobs in the order the server sent them. The
// list is absent until the first full list; every query then answers with
// nothing, 0 or false. The time-queue logic writes the list directly.
class TimeQueueData : public IDataDispose, public DataStore<TimeQueueData> {
public:
    using List = std::vector<std::shared_ptr<TimeQueueVo>>;
    using Job = std::shared_ptr<TimeQueueVo>;

    List* timeList() { return _timeList ? &*_timeList : nullptr; }
    const List* timeList() const { return _timeList ? &*_timeList : nullptr; }
    // A full list replaces the stored one.
    void setTimeList(List list) { _timeList = std::move(list); }

    // The number of jobs of the type.
    uint32_t isHaveQueue(uint32_t type = 1) const;
    Job getQueueDataById(const UInt64& id) const;
    // The first job of the type working on the target (marches by default).
    Job getQueueDataByTargetId(const UInt64& targetId, uint32_t type = 5) const;
    // Whether at least `count` jobs of the type run (the queue is full).
    bool getQBTAC(uint32_t type, uint32_t count = 2) const { return isHaveQueue(type) >= count; }
    // The jobs of the type, of one sub-type unless it is -1, in list order.
    List getQueueByTypes(uint32_t type = 1, int64_t subType = -1) const;
    Job getQueueByType(uint32_t type = 1, int64_t subType = -1) const;
    // The job of the type that ends soonest (end less speed-ups), the first
    // of equal ones: when the queue is full, its time left is the wait for a place.
    Job getTimelastByType(uint32_t type = 1) const;
    uint32_t getQueueMarchNumb() const { return isHaveQueue(5); }
    // Whether some job works on that target (its target id, not its own id).
    bool isHaveQueueId(const UInt64& id) const;
    // Free queue places of building, research and training, each counted from 0.
    uint32_t needShake() const;

    void dataDispose() override { _timeList.emplace(); }

private:
    friend class DataStore<TimeQueueData>;
    TimeQueueData() = default;

    template <typename Match>
    Job first(Match match) const;

    std::optional<List> _timeList;
};

}  // namespace game
