/*
 * Binds the columns of a research tab to its fields; the row holds plain values with nothing to
 * unpack.
 */
#include "game/configs/database/vo/TechTreeTypeCfgVo.h"

#include "game/configs/database/RowFields.h"

namespace game {

const FieldTable& TechTreeTypeCfgVo::fieldTable() const {
    return rowFields<CFG_FIELD(TechTreeTypeCfgVo, id), CFG_FIELD(TechTreeTypeCfgVo, catalog),
                     CFG_FIELD(TechTreeTypeCfgVo, icon), CFG_FIELD(TechTreeTypeCfgVo, name)>();
}

}  // namespace game
