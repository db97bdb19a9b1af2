/*
 * Describes one line of a detail page's table, whose cells are held as text.
 */
#include "game/configs/database/vo/BuildDetailLevAddCfgVo.h"

#include "game/configs/database/RowFields.h"

namespace game {

const FieldTable& BuildDetailLevAddCfgVo::fieldTable() const {
    // rank0 to rank3 count from 0, so the four cells end at suffix 3, not 4.
    return rowFields<CFG_FIELD(BuildDetailLevAddCfgVo, id), CFG_FIELD(BuildDetailLevAddCfgVo, typeId),
                     CFG_FIELD(BuildDetailLevAddCfgVo, lev), CFG_FIELD(BuildDetailLevAddCfgVo, rank0),
                     CFG_FIELD(BuildDetailLevAddCfgVo, rank1), CFG_FIELD(BuildDetailLevAddCfgVo, rank2),
                     CFG_FIELD(BuildDetailLevAddCfgVo, rank3), CFG_FIELD(BuildDetailLevAddCfgVo, special)>();
}

}  // namespace game
