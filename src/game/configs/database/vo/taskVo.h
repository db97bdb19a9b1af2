#pragma once

#include <cstdint>
#include <string>

#include "game/configs/database/DataBaseVo.h"

namespace game {

// Table "task": one task, keyed by `id` (the task id the task messages name).
class taskVo : public DataBaseVo {
public:
    int32_t id = 0;
    std::string catalog;
    int32_t icon = 0;
    int32_t type = 0;
    int32_t recommend = 0;
    std::string name;
    int32_t color = 0;
    int32_t targettype = 0;
    int32_t condition1 = 0;
    int32_t condition2 = 0;
    int32_t condition3 = 0;
    int32_t awardexp = 0;
    int32_t awardpower = 0;
    int32_t awardmoney = 0;
    int32_t awardstone = 0;
    int32_t awardwood = 0;
    int32_t awardmine = 0;
    int32_t awardfood = 0;
    int32_t awarditemtype1 = 0;
    int32_t awarditem1data1 = 0;
    int32_t awarditem1data2 = 0;
    int32_t awarditem1count = 0;
    int32_t awarditemtype2 = 0;
    int32_t awarditem2data1 = 0;
    int32_t awarditem2data2 = 0;
    int32_t awarditem2count = 0;
    int32_t awardhonor = 0;
    int32_t awardloyalty = 0;
    int32_t awardstreakexp = 0;
    int32_t freshweight = 0;
    int32_t resettime = 0;
    int32_t totaltime = 0;
    int32_t offset_rate = 0;
    std::string des;

    const FieldTable& fieldTable() const override;

    // The guidance goes to a button of the main screen rather than to a building.
    bool headCityBtn() const { return targettype == 6 && condition1 != 10; }
};

}  // namespace game
