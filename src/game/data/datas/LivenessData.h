#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/configs/database/vo/LivenessCfgVo.h"
#include "game/data/datas/DataStore.h"
#include "game/data/vo/liveness/LivenessVo.h"

namespace game {

// The day's activity points: the points, the claimed point rewards (bit n-1
// for reward n), the next daily reset and the progress of each kind of
// daily activity, with the point rewards and activities of the "liveness" table.
class LivenessData : public IDataDispose, public DataStore<LivenessData> {
public:
    using Row = std::shared_ptr<const LivenessCfgVo>;

    // The table's rows of point rewards, and of daily activities.
    static constexpr uint32_t CONFIG_AWARD = 2;
    static constexpr uint32_t CONFIG_LIMIT = 1;

    uint32_t currentPoint = 0;
    uint32_t stateNum = 0;
    uint32_t lastTime = 0;  // the next daily reset, seconds of the server clock

    // A held kind takes the new count and parameter in place; a new kind is appended.
    void updateLiveness(const std::shared_ptr<LivenessVo>& vo);
    std::shared_ptr<LivenessVo> getOne(uint32_t livenessTypeID) const;
    const std::vector<std::shared_ptr<LivenessVo>>& livenessList() const { return _livenessList; }

    // The point rewards, numbered by their place from 1 as the server counts
    // them: ordered by the rows' `index` (then id). Built once, when the
    // configuration is there.
    const std::vector<Row>& getItemList();
    // The daily activities, ordered by `index`.
    std::vector<Row> listData() const;
    // The points bar's maximum: `point` x `max` over the rows that are no limit rows.
    uint32_t getMax() const;
    // 1 when reward n is claimed; 0 for n of 0 and beyond the bits.
    uint32_t getState(int32_t n) const;
    // The rewards reached and not claimed.
    uint32_t getGameTips();

    // The day's progress, points and claims go with the account; the reward list stays.
    void dataDispose() override;

private:
    friend class DataStore<LivenessData>;
    LivenessData() = default;

    std::vector<std::shared_ptr<LivenessVo>> _livenessList;
    std::vector<Row> _awards;
    bool _awardsBuilt = false;
};

}  // namespace game
