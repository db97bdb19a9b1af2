/*
 * Describes an animation row: its id, a signed pivot point, and unsigned fps and loop numbers.
 */
#include "game/configs/database/vo/EffectCfgVo.h"

#include "game/configs/database/RowFields.h"

namespace game {

const FieldTable& EffectCfgVo::fieldTable() const {
    return rowFields<CFG_FIELD(EffectCfgVo, id), CFG_FIELD(EffectCfgVo, pivotX),
                     CFG_FIELD(EffectCfgVo, pivotY), CFG_FIELD(EffectCfgVo, fps),
                     CFG_FIELD(EffectCfgVo, loop)>();
}

}  // namespace game
