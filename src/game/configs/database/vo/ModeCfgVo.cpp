/*
 * Supplies the field table of a model row; model 12 seen from direction 3 has `id` 12 * 100 + 3 =
 * 1203.
 */
#include "game/configs/database/vo/ModeCfgVo.h"

#include "game/configs/database/RowFields.h"

namespace game {

const FieldTable& ModeCfgVo::fieldTable() const {
    return rowFields<CFG_FIELD(ModeCfgVo, id), CFG_FIELD(ModeCfgVo, pivotX), CFG_FIELD(ModeCfgVo, pivotY),
                     CFG_FIELD(ModeCfgVo, fps), CFG_FIELD(ModeCfgVo, loop), CFG_FIELD(ModeCfgVo, tall)>();
}

}  // namespace game
