/*
 * Describes a recipe row: the item it awards, up to five kinds of items it spends, and its price.
 */
#include "game/configs/database/vo/EquipNeedPeiFangCfgVo.h"

#include "game/configs/database/RowFields.h"

namespace game {

const FieldTable& EquipNeedPeiFangCfgVo::fieldTable() const {
    // The five spent item types come first and their five counts after them, paired by suffix:
    // spend_itemtype3 goes with spend_itemnum3. A sixth ingredient would need an entry in both
    // groups.
    return rowFields<
        CFG_FIELD(EquipNeedPeiFangCfgVo, id), CFG_FIELD(EquipNeedPeiFangCfgVo, award_itemtype),
        CFG_FIELD(EquipNeedPeiFangCfgVo, award_itemnum), CFG_FIELD(EquipNeedPeiFangCfgVo, spend_itemtype1),
        CFG_FIELD(EquipNeedPeiFangCfgVo, spend_itemtype2), CFG_FIELD(EquipNeedPeiFangCfgVo, spend_itemtype3),
        CFG_FIELD(EquipNeedPeiFangCfgVo, spend_itemtype4), CFG_FIELD(EquipNeedPeiFangCfgVo, spend_itemtype5),
        CFG_FIELD(EquipNeedPeiFangCfgVo, spend_itemnum1), CFG_FIELD(EquipNeedPeiFangCfgVo, spend_itemnum2),
        CFG_FIELD(EquipNeedPeiFangCfgVo, spend_itemnum3), CFG_FIELD(EquipNeedPeiFangCfgVo, spend_itemnum4),
        CFG_FIELD(EquipNeedPeiFangCfgVo, spend_itemnum5), CFG_FIELD(EquipNeedPeiFangCfgVo, cost_money_type),
        CFG_FIELD(EquipNeedPeiFangCfgVo, cost_price)>();
}

}  // namespace game
