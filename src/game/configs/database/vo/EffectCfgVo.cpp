#include "game/configs/database/vo/EffectCfgVo.h"

namespace game {

const FieldTable& EffectCfgVo::fieldTable() const {
    static const FieldTable table{
        CFG_FIELD(EffectCfgVo, id),  CFG_FIELD(EffectCfgVo, pivotX), CFG_FIELD(EffectCfgVo, pivotY),
        CFG_FIELD(EffectCfgVo, fps), CFG_FIELD(EffectCfgVo, loop),
    };
    return table;
}

}  // namespace game
