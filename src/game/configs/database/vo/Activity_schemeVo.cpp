#include "game/configs/database/vo/Activity_schemeVo.h"

#include "game/configs/database/RowFields.h"

namespace game {

const FieldTable& Activity_schemeVo::fieldTable() const {
    return rowFields<
        CFG_FIELD(Activity_schemeVo, activity_type), CFG_FIELD(Activity_schemeVo, frotress_lev),
        CFG_FIELD(Activity_schemeVo, activity_scheme), CFG_FIELD(Activity_schemeVo, name),
        CFG_FIELD(Activity_schemeVo, activity_task_type1), CFG_FIELD(Activity_schemeVo, activity_task_type2),
        CFG_FIELD(Activity_schemeVo, activity_task_type3), CFG_FIELD(Activity_schemeVo, activity_task_type4),
        CFG_FIELD(Activity_schemeVo, activity_task_type5), CFG_FIELD(Activity_schemeVo, lev1_point),
        CFG_FIELD(Activity_schemeVo, lev2_point), CFG_FIELD(Activity_schemeVo, lev3_point),
        CFG_FIELD(Activity_schemeVo, lev4_point), CFG_FIELD(Activity_schemeVo, lev5_point),
        CFG_FIELD(Activity_schemeVo, lev1_prize_id), CFG_FIELD(Activity_schemeVo, lev2_prize_id),
        CFG_FIELD(Activity_schemeVo, lev3_prize_id), CFG_FIELD(Activity_schemeVo, lev4_prize_id),
        CFG_FIELD(Activity_schemeVo, lev5_prize_id), CFG_FIELD(Activity_schemeVo, des),
        CFG_FIELD(Activity_schemeVo, icon), CFG_FIELD(Activity_schemeVo, catalog)>();
}

}  // namespace game
