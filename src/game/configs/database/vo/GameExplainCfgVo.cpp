/*
 * Describes a game explanation row to code that knows it only as a DataBaseVo, through the field
 * table it overrides.
 */
#include "game/configs/database/vo/GameExplainCfgVo.h"

#include "game/configs/database/RowFields.h"

namespace game {

const FieldTable& GameExplainCfgVo::fieldTable() const {
    // The list is a set of template arguments, fixed at compile time; a new member must be added
    // here too.
    return rowFields<CFG_FIELD(GameExplainCfgVo, id), CFG_FIELD(GameExplainCfgVo, name),
                     CFG_FIELD(GameExplainCfgVo, catalog), CFG_FIELD(GameExplainCfgVo, icon),
                     CFG_FIELD(GameExplainCfgVo, des1), CFG_FIELD(GameExplainCfgVo, des2),
                     CFG_FIELD(GameExplainCfgVo, des3), CFG_FIELD(GameExplainCfgVo, des4),
                     CFG_FIELD(GameExplainCfgVo, des5), CFG_FIELD(GameExplainCfgVo, color),
                     CFG_FIELD(GameExplainCfgVo, gameexplainchange)>();
}

}  // namespace game
