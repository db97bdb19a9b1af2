/*
 * Describes a row of the army counter table as its own type followed by four groups of three
 * numbered members.
 */
#include "game/configs/database/vo/ArmyRestrainCfgVo.h"

#include "game/configs/database/RowFields.h"

namespace game {

const FieldTable& ArmyRestrainCfgVo::fieldTable() const {
    // The groups run parallel by suffix: restraintype2 goes with normalparam2 and stategicparam2,
    // so a further slot needs an entry in each group.
    return rowFields<
        CFG_FIELD(ArmyRestrainCfgVo, type), CFG_FIELD(ArmyRestrainCfgVo, restraintype1),
        CFG_FIELD(ArmyRestrainCfgVo, restraintype2), CFG_FIELD(ArmyRestrainCfgVo, restraintype3),
        CFG_FIELD(ArmyRestrainCfgVo, normalparam1), CFG_FIELD(ArmyRestrainCfgVo, normalparam2),
        CFG_FIELD(ArmyRestrainCfgVo, normalparam3), CFG_FIELD(ArmyRestrainCfgVo, stategicparam1),
        CFG_FIELD(ArmyRestrainCfgVo, stategicparam2), CFG_FIELD(ArmyRestrainCfgVo, stategicparam3),
        CFG_FIELD(ArmyRestrainCfgVo, berestraintype1), CFG_FIELD(ArmyRestrainCfgVo, berestraintype2),
        CFG_FIELD(ArmyRestrainCfgVo, berestraintype3)>();
}

}  // namespace game
