#pragma once

#include <cstdint>
#include <string>

#include "game/configs/database/DataBaseVo.h"

namespace game {

// Table "activity_scheme": kept by the store and read by nobody, keyed by the member names of the file's
// table.
class Activity_schemeVo : public DataBaseVo {
public:
    int32_t activity_type = 0;
    int32_t frotress_lev = 0;
    int32_t activity_scheme = 0;
    std::string name;
    int32_t activity_task_type1 = 0;
    int32_t activity_task_type2 = 0;
    int32_t activity_task_type3 = 0;
    int32_t activity_task_type4 = 0;
    int32_t activity_task_type5 = 0;
    int32_t lev1_point = 0;
    int32_t lev2_point = 0;
    int32_t lev3_point = 0;
    int32_t lev4_point = 0;
    int32_t lev5_point = 0;
    int32_t lev1_prize_id = 0;
    int32_t lev2_prize_id = 0;
    int32_t lev3_prize_id = 0;
    int32_t lev4_prize_id = 0;
    int32_t lev5_prize_id = 0;
    std::string des;
    int32_t icon = 0;
    std::string catalog;

    const FieldTable& fieldTable() const override;
};

}  // namespace game
