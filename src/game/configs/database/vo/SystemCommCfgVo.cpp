/*
 * Binds the id, comparison code, value and extra text of a global value row to its fields.
 */
#include "game/configs/database/vo/SystemCommCfgVo.h"

#include "game/configs/database/RowFields.h"

namespace game {

const FieldTable& SystemCommCfgVo::fieldTable() const {
    return rowFields<CFG_FIELD(SystemCommCfgVo, id), CFG_FIELD(SystemCommCfgVo, type),
                     CFG_FIELD(SystemCommCfgVo, value), CFG_FIELD(SystemCommCfgVo, param)>();
}

}  // namespace game
