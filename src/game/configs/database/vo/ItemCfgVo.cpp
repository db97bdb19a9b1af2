/*
 * Supplies the field table of an item type row.
 */
#include "game/configs/database/vo/ItemCfgVo.h"

#include "game/configs/database/RowFields.h"

namespace game {

// The header number mentioned with the class is not a column: it comes from integer division of
// `id`, so item type 120035 has header 12. `boxItem` and `from` are kept as unparsed text.
const FieldTable& ItemCfgVo::fieldTable() const {
    return rowFields<CFG_FIELD(ItemCfgVo, id), CFG_FIELD(ItemCfgVo, name), CFG_FIELD(ItemCfgVo, catalog),
                     CFG_FIELD(ItemCfgVo, icon), CFG_FIELD(ItemCfgVo, subType), CFG_FIELD(ItemCfgVo, allUse),
                     CFG_FIELD(ItemCfgVo, color), CFG_FIELD(ItemCfgVo, des),
                     CFG_FIELD(ItemCfgVo, amount_limit), CFG_FIELD(ItemCfgVo, sort),
                     CFG_FIELD(ItemCfgVo, effecttype), CFG_FIELD(ItemCfgVo, limit_lev),
                     CFG_FIELD(ItemCfgVo, usenow), CFG_FIELD(ItemCfgVo, showpackage),
                     CFG_FIELD(ItemCfgVo, boxItem), CFG_FIELD(ItemCfgVo, from)>();
}

}  // namespace game
