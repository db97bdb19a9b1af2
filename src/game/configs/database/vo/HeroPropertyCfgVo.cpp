#include "game/configs/database/vo/HeroPropertyCfgVo.h"

namespace game {

const FieldTable& HeroPropertyCfgVo::fieldTable() const {
    static const FieldTable table{
        CFG_FIELD(HeroPropertyCfgVo, id),       CFG_FIELD(HeroPropertyCfgVo, name),
        CFG_FIELD(HeroPropertyCfgVo, typeName), CFG_FIELD(HeroPropertyCfgVo, typeId),
        CFG_FIELD(HeroPropertyCfgVo, effect),   CFG_FIELD(HeroPropertyCfgVo, showValue),
    };
    return table;
}

}  // namespace game
