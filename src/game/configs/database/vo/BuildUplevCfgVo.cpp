/*
 * Describes one level of a building type: its look, its costs and awards, what it requires and the
 * effects it has. Related values sit in separate numbered members, which a reader of the row has
 * to pair up by suffix.
 */
#include "game/configs/database/vo/BuildUplevCfgVo.h"

#include "game/configs/database/RowFields.h"

namespace game {

const FieldTable& BuildUplevCfgVo::fieldTable() const {
    // Requirements are listed as type and level side by side, while all five effect types come
    // before the five effect values. Effect 2 is therefore effecttype2 with effectvalue2, although
    // four other entries lie between them. A sixth effect would need a member and an entry in both
    // groups.
    return rowFields<CFG_FIELD(BuildUplevCfgVo, id), CFG_FIELD(BuildUplevCfgVo, type),
                     CFG_FIELD(BuildUplevCfgVo, lev), CFG_FIELD(BuildUplevCfgVo, icon),
                     CFG_FIELD(BuildUplevCfgVo, offsetsX), CFG_FIELD(BuildUplevCfgVo, offsetsY),
                     CFG_FIELD(BuildUplevCfgVo, spendstone), CFG_FIELD(BuildUplevCfgVo, spendfood),
                     CFG_FIELD(BuildUplevCfgVo, spendmine), CFG_FIELD(BuildUplevCfgVo, spendwood),
                     CFG_FIELD(BuildUplevCfgVo, awardheroexp), CFG_FIELD(BuildUplevCfgVo, awardscore),
                     CFG_FIELD(BuildUplevCfgVo, buildcosttime), CFG_FIELD(BuildUplevCfgVo, destroycosttime),
                     CFG_FIELD(BuildUplevCfgVo, buildnowspend), CFG_FIELD(BuildUplevCfgVo, prebuildtype1),
                     CFG_FIELD(BuildUplevCfgVo, prebuildlev1), CFG_FIELD(BuildUplevCfgVo, prebuildtype2),
                     CFG_FIELD(BuildUplevCfgVo, prebuildlev2), CFG_FIELD(BuildUplevCfgVo, prebuildtype3),
                     CFG_FIELD(BuildUplevCfgVo, prebuildlev3), CFG_FIELD(BuildUplevCfgVo, itemtype),
                     CFG_FIELD(BuildUplevCfgVo, itemcount), CFG_FIELD(BuildUplevCfgVo, effecttype1),
                     CFG_FIELD(BuildUplevCfgVo, effecttype2), CFG_FIELD(BuildUplevCfgVo, effecttype3),
                     CFG_FIELD(BuildUplevCfgVo, effecttype4), CFG_FIELD(BuildUplevCfgVo, effecttype5),
                     CFG_FIELD(BuildUplevCfgVo, effectvalue1), CFG_FIELD(BuildUplevCfgVo, effectvalue2),
                     CFG_FIELD(BuildUplevCfgVo, effectvalue3), CFG_FIELD(BuildUplevCfgVo, effectvalue4),
                     CFG_FIELD(BuildUplevCfgVo, effectvalue5), CFG_FIELD(BuildUplevCfgVo, buildEffect)>();
}

}  // namespace game
