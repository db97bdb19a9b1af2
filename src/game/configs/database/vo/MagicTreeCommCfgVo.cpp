/*
 * Supplies the field table of a magic tree row; the three `premagicid` columns are separate
 * members that start at 0, each with its own entry.
 */
#include "game/configs/database/vo/MagicTreeCommCfgVo.h"

#include "game/configs/database/RowFields.h"

namespace game {

const FieldTable& MagicTreeCommCfgVo::fieldTable() const {
    return rowFields<CFG_FIELD(MagicTreeCommCfgVo, id), CFG_FIELD(MagicTreeCommCfgVo, name),
                     CFG_FIELD(MagicTreeCommCfgVo, maxlevel), CFG_FIELD(MagicTreeCommCfgVo, type),
                     CFG_FIELD(MagicTreeCommCfgVo, premagicid1), CFG_FIELD(MagicTreeCommCfgVo, premagicid2),
                     CFG_FIELD(MagicTreeCommCfgVo, premagicid3)>();
}

}  // namespace game
