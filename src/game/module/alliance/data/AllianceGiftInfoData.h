/*
 * Wraps one keyed list of shared gift records, which logout empties through clearAll.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/datas/DataStore.h"
#include "game/data/datas/KeyedList.h"
#include "game/module/alliance/data/AllianceGiftInfoVo.h"

namespace game {

// The alliance gifts, by gift id in arrival order.
class AllianceGiftInfoData : public IDataDispose, public DataStore<AllianceGiftInfoData> {
public:
    // The key is read from the record itself, so giftVo must not be null.
    void updateInfo(const std::shared_ptr<AllianceGiftInfoVo>& giftVo) { _gifts.put(giftVo->idGift, giftVo); }
    std::shared_ptr<AllianceGiftInfoVo> getGiftVo(int32_t id) const { return _gifts.get(id); }
    void delInfo(int32_t id) { _gifts.remove(id); }
    void clearAll() { _gifts.clear(); }
    // This is the list's own key vector, not a copy: take a copy before calling delInfo while
    // walking it.
    const std::vector<int32_t>& giftList() const { return _gifts.keys(); }

    void dataDispose() override { clearAll(); }

private:
    friend class DataStore<AllianceGiftInfoData>;
    AllianceGiftInfoData() = default;

    KeyedList<int32_t, AllianceGiftInfoVo> _gifts;
};

}  // namespace game
