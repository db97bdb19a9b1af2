/*
 * Describes an activity task row through one compile-time list of its members, four signed numbers
 * and the text name.
 */
#include "game/configs/database/vo/Activity_taskVo.h"

#include "game/configs/database/RowFields.h"

namespace game {

const FieldTable& Activity_taskVo::fieldTable() const {
    return rowFields<CFG_FIELD(Activity_taskVo, type), CFG_FIELD(Activity_taskVo, condition1),
                     CFG_FIELD(Activity_taskVo, name), CFG_FIELD(Activity_taskVo, normal_point),
                     CFG_FIELD(Activity_taskVo, recommend_rate)>();
}

}  // namespace game
