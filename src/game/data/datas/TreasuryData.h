#pragma once

#include <cstdint>
#include <memory>

#include "game/data/datas/DataStore.h"
#include "game/data/vo/TreasuryItemVo.h"

namespace game {

// The bank's current investment, or none. Cleared on logout.
class TreasuryData : public IDataDispose, public DataStore<TreasuryData> {
public:
    static constexpr uint32_t STATE_NONE = 0;
    static constexpr uint32_t STATE_RUNNING = 1;
    static constexpr uint32_t STATE_EXPIRED = 2;

    void Data(std::shared_ptr<TreasuryItemVo> vo) { _data = std::move(vo); }
    const std::shared_ptr<TreasuryItemVo>& getCurentTreasuryData() const { return _data; }
    // None without an investment; running while its expiry lies after the server time; else expired.
    uint32_t state() const;

    void dataDispose() override { _data.reset(); }

private:
    friend class DataStore<TreasuryData>;
    TreasuryData() = default;

    std::shared_ptr<TreasuryItemVo> _data;
};

}  // namespace game
