#include "game/configs/database/vo/CountryEffectMappingCfgVo.h"

namespace game {

const FieldTable& CountryEffectMappingCfgVo::fieldTable() const {
    static const FieldTable table{
        CFG_FIELD(CountryEffectMappingCfgVo, id),       CFG_FIELD(CountryEffectMappingCfgVo, effectId),
        CFG_FIELD(CountryEffectMappingCfgVo, offsetX),  CFG_FIELD(CountryEffectMappingCfgVo, offsetY),
        CFG_FIELD(CountryEffectMappingCfgVo, position),
    };
    return table;
}

}  // namespace game
