#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "game/data/datas/DataStore.h"
#include "game/data/datas/KeyedList.h"
#include "game/module/freeMoney/data/FreeGoldVo.h"

namespace game {

// The free-gold goals by type, in order of first arrival, and the goals
// whose claim is on its way (their buttons wait for the answer).
class FreeGoldData : public IDataDispose, public DataStore<FreeGoldData> {
public:
    void update(const std::shared_ptr<FreeGoldVo>& vo) { _goals.put(vo->sType, vo); }
    std::shared_ptr<FreeGoldVo> getOne(uint32_t type) const { return _goals.get(type); }
    // A copy of the types in the store's order.
    std::vector<uint32_t> listData() const { return _goals.keys(); }

    void claimSent(uint32_t type) { _claiming.insert(type); }
    bool claiming(uint32_t type) const { return _claiming.count(type) > 0; }
    // An answer to a claim ends every wait: a refusal does not name its goal.
    void claimsAnswered() { _claiming.clear(); }

    void dataDispose() override {
        _goals.clear();
        _claiming.clear();
    }

private:
    friend class DataStore<FreeGoldData>;
    FreeGoldData() = default;

    KeyedList<uint32_t, FreeGoldVo> _goals;
    std::set<uint32_t> _claiming;
};

}  // namespace game
