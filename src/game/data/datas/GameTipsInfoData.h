#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/datas/DataStore.h"
#include "game/data/datas/KeyedList.h"
#include "game/data/vo/tips/GameTipsVo.h"

namespace game {

// The server's badge counters, one per tip type in order of first arrival.
// The reader changes a held counter in place, so a view keeping one sees
// later counts. A counter of 0 stays a counter.
class GameTipsInfoData : public IDataDispose, public DataStore<GameTipsInfoData> {
public:
    void update(const std::shared_ptr<GameTipsVo>& vo) { _tips.put(vo->sType, vo); }
    std::shared_ptr<GameTipsVo> getOne(uint32_t type) const { return _tips.get(type); }
    const std::vector<uint32_t>& list() const { return _tips.keys(); }

    void dataDispose() override { _tips.clear(); }

private:
    friend class DataStore<GameTipsInfoData>;
    GameTipsInfoData() = default;

    KeyedList<uint32_t, GameTipsVo> _tips;
};

}  // namespace game
