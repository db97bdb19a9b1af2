/*
 * Describes a building type row: its icon, a run of signed x and y positions, some unsigned
 * settings and two display texts. The table is the same for each row, since it depends on the
 * class and not on the values held.
 */
#include "game/configs/database/vo/BuildCommonCfgVo.h"

#include "game/configs/database/RowFields.h"

namespace game {

const FieldTable& BuildCommonCfgVo::fieldTable() const {
    // Each position takes two entries, one ending in X and one in Y. Listing just one of them
    // would leave the other coordinate out of the table.
    return rowFields<CFG_FIELD(BuildCommonCfgVo, type), CFG_FIELD(BuildCommonCfgVo, buildIcon),
                     CFG_FIELD(BuildCommonCfgVo, offsetsX), CFG_FIELD(BuildCommonCfgVo, offsetsY),
                     CFG_FIELD(BuildCommonCfgVo, flagX), CFG_FIELD(BuildCommonCfgVo, flagY),
                     CFG_FIELD(BuildCommonCfgVo, upgradeEffectX), CFG_FIELD(BuildCommonCfgVo, upgradeEffectY),
                     CFG_FIELD(BuildCommonCfgVo, buildingEffectX),
                     CFG_FIELD(BuildCommonCfgVo, buildingEffectY), CFG_FIELD(BuildCommonCfgVo, levelOffsetsX),
                     CFG_FIELD(BuildCommonCfgVo, levelOffsetsY), CFG_FIELD(BuildCommonCfgVo, upgradeX),
                     CFG_FIELD(BuildCommonCfgVo, upgradeY), CFG_FIELD(BuildCommonCfgVo, canbuild),
                     CFG_FIELD(BuildCommonCfgVo, postype), CFG_FIELD(BuildCommonCfgVo, candestroy),
                     CFG_FIELD(BuildCommonCfgVo, canbuildmulti), CFG_FIELD(BuildCommonCfgVo, maxlevel),
                     CFG_FIELD(BuildCommonCfgVo, name), CFG_FIELD(BuildCommonCfgVo, des)>();
}

}  // namespace game
