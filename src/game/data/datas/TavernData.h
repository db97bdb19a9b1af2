#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/datas/DataStore.h"
#include "game/data/vo/general/TavernWarriorInfoVo.h"

namespace game {

// The training ground's recruiting: the last recruitment's items, the
// featured reward, prices, counters and the free-recruit flag of the city.
class TavernData : public IDataDispose, public DataStore<TavernData> {
public:
    using Line = std::shared_ptr<TavernWarriorInfoVo>;

    // The currency of the prices that stands for coins; anything else is gold.
    static constexpr uint32_t MONEY_COINS = 102;

    Line info;  // the featured reward; null until the first reply
    uint32_t money1 = 0;
    uint32_t money10 = 0;
    uint32_t moneyType = 0;
    int32_t freeTime = 0;  // seconds to the next free recruitment
    uint32_t times1 = 0;
    uint32_t times1max = 0;
    uint32_t times10 = 0;
    uint32_t times10max = 0;
    // The free-recruit tip count; while not 0 the city flags the training ground.
    uint32_t flag = 0;

    void add(const Line& line) { _list.push_back(line); }
    // The line at that place, or null.
    Line getIndex(size_t position) const { return position < _list.size() ? _list[position] : nullptr; }
    const std::vector<Line>& list() const { return _list; }
    // Before a reply's items.
    void clearResults() { _list.clear(); }
    // Each counter holds the recruitments made times 10000 plus their limit.
    void setCounters(uint32_t single, uint32_t tenfold);

    // Everything goes: the prices, counters and flag are the account's too.
    void dataDispose() override;

private:
    friend class DataStore<TavernData>;
    TavernData() = default;

    std::vector<Line> _list;
};

}  // namespace game
