/*
 * Supplies the field table of a ground tile row, where `id` is the key and `type` is a separate
 * column.
 */
#include "game/configs/database/vo/MapTileCfgVo.h"

#include "game/configs/database/RowFields.h"

namespace game {

const FieldTable& MapTileCfgVo::fieldTable() const {
    return rowFields<CFG_FIELD(MapTileCfgVo, id), CFG_FIELD(MapTileCfgVo, type),
                     CFG_FIELD(MapTileCfgVo, name), CFG_FIELD(MapTileCfgVo, transfer),
                     CFG_FIELD(MapTileCfgVo, des)>();
}

}  // namespace game
