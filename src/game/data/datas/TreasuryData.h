#pragma once

#include <cstdint>
#include <optional>

#include "game/data/datas/DataStore.h"
#include "game/data/vo/TreasuryItemVo.h"

namespace game {

// The treasury's current investment, none until the bank's reply names one.
// Cleared on logout.
class TreasuryData : public IDataDispose, public DataStore<TreasuryData> {
public:
    void setData(std::optional<TreasuryItemVo> value) { _data = value; }
    const TreasuryItemVo* getCurentTreasuryData() const { return _data ? &*_data : nullptr; }
    // 0 no investment, 1 running while it expires after the server clock, 2 expired.
    uint32_t state() const;

    void dataDispose() override { _data.reset(); }

private:
    friend class DataStore<TreasuryData>;
    TreasuryData() = default;

    std::optional<TreasuryItemVo> _data;
};

}  // namespace game
