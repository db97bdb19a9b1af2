#pragma once

#include <cstdint>
#include <string>

#include "game/configs/database/DataBaseVo.h"

namespace game {

// Table "peifangType": the forging recipe of one equipment type, keyed by `id` (the equipment type).
class EquipNeedPeiFangCfgVo : public DataBaseVo {
public:
    uint32_t id = 0;
    uint32_t award_itemtype = 0;
    uint32_t award_itemnum = 0;
    uint32_t spend_itemtype1 = 0;
    uint32_t spend_itemtype2 = 0;
    uint32_t spend_itemtype3 = 0;
    uint32_t spend_itemtype4 = 0;
    uint32_t spend_itemtype5 = 0;
    uint32_t spend_itemnum1 = 0;
    uint32_t spend_itemnum2 = 0;
    uint32_t spend_itemnum3 = 0;
    uint32_t spend_itemnum4 = 0;
    uint32_t spend_itemnum5 = 0;
    uint32_t cost_money_type = 0;
    uint32_t cost_price = 0;

    const FieldTable& fieldTable() const override;
};

}  // namespace game
