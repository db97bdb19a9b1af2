#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/datas/DataStore.h"
#include "game/data/datas/KeyedList.h"
#include "game/data/vo/topEffect/TopEffectVo.h"

namespace game {

// The special items of the ranking leaders, by item type in arrival order,
// with the award time base and the state of the top-effect reply.
class GodWeaponData : public IDataDispose, public DataStore<GodWeaponData> {
public:
    // The global-constants row that lists the rankings in display order.
    static constexpr int64_t RANK_ORDER_PARAM = 12;

    uint32_t nOpenTime = 0;
    uint32_t nState = 0;  // 1: the rows show the player's own place

    void update(const std::shared_ptr<TopEffectVo>& vo) { _items.put(vo->nItemType, vo); }
    std::shared_ptr<TopEffectVo> getOne(int32_t itemType) const { return _items.get(itemType); }
    void remove(int32_t itemType) { _items.remove(itemType); }
    // The item types in display order: for each ranking the configuration
    // lists, the first item of that ranking.
    std::vector<int32_t> listData() const;

    void dataDispose() override;

private:
    friend class DataStore<GodWeaponData>;
    GodWeaponData() = default;

    KeyedList<int32_t, TopEffectVo> _items;
};

}  // namespace game
