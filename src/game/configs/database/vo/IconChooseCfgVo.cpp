/*
 * Supplies the field table of an alliance emblem row, so its members can be reached through the
 * DataBaseVo base class.
 */
#include "game/configs/database/vo/IconChooseCfgVo.h"

#include "game/configs/database/RowFields.h"

namespace game {

const FieldTable& IconChooseCfgVo::fieldTable() const {
    return rowFields<CFG_FIELD(IconChooseCfgVo, id), CFG_FIELD(IconChooseCfgVo, type),
                     CFG_FIELD(IconChooseCfgVo, catalog), CFG_FIELD(IconChooseCfgVo, icon),
                     CFG_FIELD(IconChooseCfgVo, prize)>();
}

}  // namespace game
