/*
 * Binds the columns of a VIP level to its fields: the level and its experience, the speed and army
 * bonuses, the task counts and switches, and the queue numbers.
 */
#include "game/configs/database/vo/VipCfgVo.h"

#include "game/configs/database/RowFields.h"

namespace game {

// Callers that hold only a DataBaseVo reach this row's columns through this override, so a bonus
// added to the class must be added to the list as well.
const FieldTable& VipCfgVo::fieldTable() const {
    return rowFields<CFG_FIELD(VipCfgVo, id), CFG_FIELD(VipCfgVo, catalog), CFG_FIELD(VipCfgVo, icon),
                     CFG_FIELD(VipCfgVo, lev), CFG_FIELD(VipCfgVo, exp), CFG_FIELD(VipCfgVo, addspeedbuild),
                     CFG_FIELD(VipCfgVo, addspeedfood), CFG_FIELD(VipCfgVo, addspeedwood),
                     CFG_FIELD(VipCfgVo, addspeedstone), CFG_FIELD(VipCfgVo, addspeedmine),
                     CFG_FIELD(VipCfgVo, addspeedmoney), CFG_FIELD(VipCfgVo, viptaskcount),
                     CFG_FIELD(VipCfgVo, normaltaskcount), CFG_FIELD(VipCfgVo, uniontaskcount),
                     CFG_FIELD(VipCfgVo, addarmyspeed), CFG_FIELD(VipCfgVo, addforgespeed),
                     CFG_FIELD(VipCfgVo, addarmyattack), CFG_FIELD(VipCfgVo, addarmydef),
                     CFG_FIELD(VipCfgVo, addarmylife), CFG_FIELD(VipCfgVo, autonormaltask),
                     CFG_FIELD(VipCfgVo, autouniontask), CFG_FIELD(VipCfgVo, nameeffect),
                     CFG_FIELD(VipCfgVo, buildQueue), CFG_FIELD(VipCfgVo, techQueue),
                     CFG_FIELD(VipCfgVo, armyQueue)>();
}

}  // namespace game
