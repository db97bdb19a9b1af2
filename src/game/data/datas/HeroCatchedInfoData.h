#pragma once

#include <cstdint>
#include <memory>

#include "game/data/datas/DataStore.h"
#include "game/data/vo/HeroCatchedInfoVo.h"

namespace game {

// The lord hero's latest captivity and time of death; cleared on logout.
class HeroCatchedInfoData : public IDataDispose, public DataStore<HeroCatchedInfoData> {
public:
    // The held record, or null before the first captivity.
    std::shared_ptr<const HeroCatchedInfoVo> heroCatchVo() const { return _heroCatchVo; }
    // Copies every field of `vo` into the held record, created on first use.
    void updataHeroCatchInfo(const GeneralsCatchedInfoVo& vo);
    // Sets the reward of the held record; nothing without one.
    void updateMoney(uint32_t value);

    uint32_t deathTime = 0;

    void dataDispose() override {
        _heroCatchVo.reset();
        deathTime = 0;
    }

private:
    friend class DataStore<HeroCatchedInfoData>;
    HeroCatchedInfoData() = default;

    std::shared_ptr<HeroCatchedInfoVo> _heroCatchVo;
};

}  // namespace game
