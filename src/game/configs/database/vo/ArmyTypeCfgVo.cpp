/*
 * Describes an army type row, which mixes unsigned numbers with a few texts, as one list of class
 * members. The list is fixed at compile time, and callers reach it through the virtual fieldTable
 * of the base class.
 */
#include "game/configs/database/vo/ArmyTypeCfgVo.h"

#include "game/configs/database/RowFields.h"

namespace game {

const FieldTable& ArmyTypeCfgVo::fieldTable() const {
    // The member pointers are template arguments, so this list gets its own instantiation of
    // rowFields. The result is returned by reference, which means the table has to outlive the
    // call.
    return rowFields<CFG_FIELD(ArmyTypeCfgVo, id), CFG_FIELD(ArmyTypeCfgVo, catalog),
                     CFG_FIELD(ArmyTypeCfgVo, icon), CFG_FIELD(ArmyTypeCfgVo, name),
                     CFG_FIELD(ArmyTypeCfgVo, function_type), CFG_FIELD(ArmyTypeCfgVo, original_type),
                     CFG_FIELD(ArmyTypeCfgVo, attack), CFG_FIELD(ArmyTypeCfgVo, def),
                     CFG_FIELD(ArmyTypeCfgVo, life), CFG_FIELD(ArmyTypeCfgVo, speed),
                     CFG_FIELD(ArmyTypeCfgVo, military), CFG_FIELD(ArmyTypeCfgVo, carry),
                     CFG_FIELD(ArmyTypeCfgVo, spendstone), CFG_FIELD(ArmyTypeCfgVo, spendwood),
                     CFG_FIELD(ArmyTypeCfgVo, spendfood), CFG_FIELD(ArmyTypeCfgVo, spendmine),
                     CFG_FIELD(ArmyTypeCfgVo, spendmoney), CFG_FIELD(ArmyTypeCfgVo, training_speed),
                     CFG_FIELD(ArmyTypeCfgVo, score), CFG_FIELD(ArmyTypeCfgVo, treatstone),
                     CFG_FIELD(ArmyTypeCfgVo, treatwood), CFG_FIELD(ArmyTypeCfgVo, treatfood),
                     CFG_FIELD(ArmyTypeCfgVo, treatmine), CFG_FIELD(ArmyTypeCfgVo, treatmoney),
                     CFG_FIELD(ArmyTypeCfgVo, treat_speed), CFG_FIELD(ArmyTypeCfgVo, level),
                     CFG_FIELD(ArmyTypeCfgVo, pretechtype), CFG_FIELD(ArmyTypeCfgVo, showrate)>();
}

}  // namespace game
