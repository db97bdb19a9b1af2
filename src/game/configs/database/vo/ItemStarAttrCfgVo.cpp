/*
 * Supplies the field table of a star attribute row, whose key member is `type`, as the row has no
 * `id`.
 */
#include "game/configs/database/vo/ItemStarAttrCfgVo.h"

#include "game/configs/database/RowFields.h"

namespace game {

// Attribute N is split over attr_typeN and attr_dataN, listed as two runs of five: attribute 1 is
// entries 8 and 13, attribute 5 is entries 12 and 17.
const FieldTable& ItemStarAttrCfgVo::fieldTable() const {
    return rowFields<CFG_FIELD(ItemStarAttrCfgVo, type), CFG_FIELD(ItemStarAttrCfgVo, star),
                     CFG_FIELD(ItemStarAttrCfgVo, gemtype), CFG_FIELD(ItemStarAttrCfgVo, name),
                     CFG_FIELD(ItemStarAttrCfgVo, des), CFG_FIELD(ItemStarAttrCfgVo, catalog),
                     CFG_FIELD(ItemStarAttrCfgVo, icon), CFG_FIELD(ItemStarAttrCfgVo, attr_type1),
                     CFG_FIELD(ItemStarAttrCfgVo, attr_type2), CFG_FIELD(ItemStarAttrCfgVo, attr_type3),
                     CFG_FIELD(ItemStarAttrCfgVo, attr_type4), CFG_FIELD(ItemStarAttrCfgVo, attr_type5),
                     CFG_FIELD(ItemStarAttrCfgVo, attr_data1), CFG_FIELD(ItemStarAttrCfgVo, attr_data2),
                     CFG_FIELD(ItemStarAttrCfgVo, attr_data3), CFG_FIELD(ItemStarAttrCfgVo, attr_data4),
                     CFG_FIELD(ItemStarAttrCfgVo, attr_data5), CFG_FIELD(ItemStarAttrCfgVo, costcoin)>();
}

}  // namespace game
