/*
 * Supplies the field table of a buff list row; `icon` and `typeIcon` are two separate numeric
 * columns, and both have to stay in the list.
 */
#include "game/configs/database/vo/IncrementCfgVo.h"

#include "game/configs/database/RowFields.h"

namespace game {

const FieldTable& IncrementCfgVo::fieldTable() const {
    return rowFields<CFG_FIELD(IncrementCfgVo, id), CFG_FIELD(IncrementCfgVo, typeName),
                     CFG_FIELD(IncrementCfgVo, typeDes), CFG_FIELD(IncrementCfgVo, catalog),
                     CFG_FIELD(IncrementCfgVo, icon), CFG_FIELD(IncrementCfgVo, sort),
                     CFG_FIELD(IncrementCfgVo, effecttype), CFG_FIELD(IncrementCfgVo, typeIcon)>();
}

}  // namespace game
