/*
 * Describes how an animation is attached to country-map objects.
 */
#include "game/configs/database/vo/CountryEffectMappingCfgVo.h"

#include "game/configs/database/RowFields.h"

namespace game {

const FieldTable& CountryEffectMappingCfgVo::fieldTable() const {
    // id names the mapping row itself and effectId is a separate number, so several rows can carry
    // the same effectId.
    return rowFields<CFG_FIELD(CountryEffectMappingCfgVo, id), CFG_FIELD(CountryEffectMappingCfgVo, effectId),
                     CFG_FIELD(CountryEffectMappingCfgVo, offsetX),
                     CFG_FIELD(CountryEffectMappingCfgVo, offsetY),
                     CFG_FIELD(CountryEffectMappingCfgVo, position)>();
}

}  // namespace game
