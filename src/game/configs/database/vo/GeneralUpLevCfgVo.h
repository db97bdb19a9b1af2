#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "game/configs/database/DataBaseVo.h"

namespace game {

// Table "generalUplev": one level step of one general type, keyed by `id`.
class GeneralUpLevCfgVo : public DataBaseVo {
public:
    uint32_t id = 0;
    uint32_t generalType = 0;
    uint32_t star = 0;
    uint32_t exp = 0;
    uint32_t level = 0;
    uint32_t maxStarLev = 0;
    uint32_t upNeedType = 0;
    uint32_t upNeedNum = 0;
    uint32_t effectType1 = 0;
    uint32_t effectType2 = 0;
    uint32_t effectType3 = 0;
    uint32_t effectType4 = 0;
    uint32_t effectType5 = 0;
    uint32_t effectType6 = 0;
    uint32_t effectValue1 = 0;
    uint32_t effectValue2 = 0;
    uint32_t effectValue3 = 0;
    uint32_t effectValue4 = 0;
    uint32_t effectValue5 = 0;
    uint32_t effectValue6 = 0;

    // The six (effect type, value) slots, in slot order.
    std::array<std::pair<uint32_t, uint32_t>, 6> effectSlots() const;

    const FieldTable& fieldTable() const override;
};

}  // namespace game
