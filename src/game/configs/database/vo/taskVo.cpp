/*
 * Binds the columns of a task to its fields: its display, its target with three conditions, its
 * awards and its timing.
 */
#include "game/configs/database/vo/taskVo.h"

#include "game/configs/database/RowFields.h"

namespace game {

const FieldTable& taskVo::fieldTable() const {
    // The headCityBtn test of the class rests on targettype and condition1: 6 with 3 is true,
    // while 6 with 10 and 5 with 3 are false. The item awards put their number in two places, as
    // in awarditemtype1 and awarditem1data1, so take care when adding a third.
    return rowFields<
        CFG_FIELD(taskVo, id), CFG_FIELD(taskVo, catalog), CFG_FIELD(taskVo, icon), CFG_FIELD(taskVo, type),
        CFG_FIELD(taskVo, recommend), CFG_FIELD(taskVo, name), CFG_FIELD(taskVo, color),
        CFG_FIELD(taskVo, targettype), CFG_FIELD(taskVo, condition1), CFG_FIELD(taskVo, condition2),
        CFG_FIELD(taskVo, condition3), CFG_FIELD(taskVo, awardexp), CFG_FIELD(taskVo, awardpower),
        CFG_FIELD(taskVo, awardmoney), CFG_FIELD(taskVo, awardstone), CFG_FIELD(taskVo, awardwood),
        CFG_FIELD(taskVo, awardmine), CFG_FIELD(taskVo, awardfood), CFG_FIELD(taskVo, awarditemtype1),
        CFG_FIELD(taskVo, awarditem1data1), CFG_FIELD(taskVo, awarditem1data2),
        CFG_FIELD(taskVo, awarditem1count), CFG_FIELD(taskVo, awarditemtype2),
        CFG_FIELD(taskVo, awarditem2data1), CFG_FIELD(taskVo, awarditem2data2),
        CFG_FIELD(taskVo, awarditem2count), CFG_FIELD(taskVo, awardhonor), CFG_FIELD(taskVo, awardloyalty),
        CFG_FIELD(taskVo, awardstreakexp), CFG_FIELD(taskVo, freshweight), CFG_FIELD(taskVo, resettime),
        CFG_FIELD(taskVo, totaltime), CFG_FIELD(taskVo, offset_rate), CFG_FIELD(taskVo, des)>();
}

}  // namespace game
