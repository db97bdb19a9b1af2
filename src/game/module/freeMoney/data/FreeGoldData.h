#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/datas/DataStore.h"
#include "game/data/datas/KeyedList.h"
#include "game/module/freeMoney/data/FreeGoldVo.h"

namespace game {

// The free-gold goals by type, in order of first arrival.
class FreeGoldData : public IDataDispose, public DataStore<FreeGoldData> {
public:
    void update(const std::shared_ptr<FreeGoldVo>& vo) { _goals.put(vo->sType, vo); }
    std::shared_ptr<FreeGoldVo> getOne(uint32_t type) const { return _goals.get(type); }
    // A copy of the types in the store's order.
    std::vector<uint32_t> listData() const { return _goals.keys(); }

    void dataDispose() override { _goals.clear(); }

private:
    friend class DataStore<FreeGoldData>;
    FreeGoldData() = default;

    KeyedList<uint32_t, FreeGoldVo> _goals;
};

}  // namespace game
