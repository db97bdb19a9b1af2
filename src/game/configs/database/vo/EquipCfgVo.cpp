/*
 * Describes an equipment type row: its texts and icon, its limits, and what making it requires.
 */
#include "game/configs/database/vo/EquipCfgVo.h"

#include "game/configs/database/RowFields.h"

namespace game {

const FieldTable& EquipCfgVo::fieldTable() const {
    // CFG_FIELD takes each member by its exact spelling, tpeyName and peifang_id included, so a
    // rename has to be made here and in the class together.
    return rowFields<CFG_FIELD(EquipCfgVo, id), CFG_FIELD(EquipCfgVo, tpeyName),
                     CFG_FIELD(EquipCfgVo, typeDes), CFG_FIELD(EquipCfgVo, catalog),
                     CFG_FIELD(EquipCfgVo, icon), CFG_FIELD(EquipCfgVo, color),
                     CFG_FIELD(EquipCfgVo, peifang_id), CFG_FIELD(EquipCfgVo, limit_lev),
                     CFG_FIELD(EquipCfgVo, usedirectly), CFG_FIELD(EquipCfgVo, pre_build_type),
                     CFG_FIELD(EquipCfgVo, pre_build_lev), CFG_FIELD(EquipCfgVo, pre_tech_type),
                     CFG_FIELD(EquipCfgVo, pre_tech_lev), CFG_FIELD(EquipCfgVo, make_time),
                     CFG_FIELD(EquipCfgVo, gem_count), CFG_FIELD(EquipCfgVo, life_span)>();
}

}  // namespace game
