/*
 * Holds the day's progress records and reads rewards and activities from the configuration table,
 * told apart by `configType`. The rewards are kept after their first build, while the activities
 * are collected anew on each call. A reward's place in the kept list gives its number, and that
 * number selects its bit in `stateNum`, so a change of the sort order would shift the claims to
 * other rewards.
 */
#include "game/data/datas/LivenessData.h"

#include <algorithm>

#include "game/data/MyStaticData.h"

namespace game {

namespace {

// The rows of the table for which `keep` holds, ordered by `index`, equal
// indexes in id order.
template <typename Keep>
std::vector<LivenessData::Row> rowsByIndex(Keep keep) {
    std::vector<LivenessData::Row> rows;
    if (auto store = MyStaticData::current())
        for (const auto& entry : store->liveness)
            if (keep(*entry.row)) rows.push_back(entry.row);
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a->index < b->index; });
    return rows;
}

}  // namespace

void LivenessData::updateLiveness(const std::shared_ptr<LivenessVo>& vo) {
    if (auto held = getOne(vo->livenessTypeID)) {
        // Written into the held record, so a view that keeps it sees the new progress.
        held->nCount = vo->nCount;
        held->nParam = vo->nParam;
        return;
    }
    _livenessList.push_back(vo);
}

std::shared_ptr<LivenessVo> LivenessData::getOne(uint32_t livenessTypeID) const {
    auto it = std::find_if(_livenessList.begin(), _livenessList.end(),
                           [&](const auto& vo) { return vo->livenessTypeID == livenessTypeID; });
    return it == _livenessList.end() ? nullptr : *it;
}

const std::vector<LivenessData::Row>& LivenessData::getItemList() {
    // Nothing is marked as built while the configuration is absent, so a later call tries again.
    if (!_awardsBuilt && MyStaticData::current()) {
        _awards = rowsByIndex([](const LivenessCfgVo& row) { return row.configType == CONFIG_AWARD; });
        _awardsBuilt = true;
    }
    return _awards;
}

std::vector<LivenessData::Row> LivenessData::listData() const {
    return rowsByIndex([](const LivenessCfgVo& row) { return row.configType != CONFIG_AWARD; });
}

uint32_t LivenessData::getMax() const {
    uint32_t sum = 0;
    if (auto store = MyStaticData::current())
        for (const auto& entry : store->liveness)
            if (entry.row->configType != CONFIG_LIMIT) sum += entry.row->point * entry.row->max;
    return sum;
}

uint32_t LivenessData::getState(int32_t n) const {
    // Keeps the shift below within 0 to 31, the valid range for 32 bits.
    if (n <= 0 || n > 32) return 0;
    // With `stateNum` 5 (binary 101), rewards 1 and 3 are claimed and 2 is not.
    return (stateNum >> (n - 1)) & 1u;
}

uint32_t LivenessData::getGameTips() {
    uint32_t count = 0;
    const auto& awards = getItemList();
    // Stops at the first reward above the current points, so it relies on `point` rising along the
    // list. With rewards at 20, 50 and 100, 60 points and only reward 1 claimed, the count is 1.
    for (size_t place = 0; place < awards.size() && awards[place]->point <= currentPoint; ++place)
        if (getState(static_cast<int32_t>(place + 1)) != 1) ++count;
    return count;
}

void LivenessData::dataDispose() {
    _livenessList.clear();
    currentPoint = 0;
    stateNum = 0;
    lastTime = 0;
}

}  // namespace game
