/*
 * Supplies the field table of a hero property line, where `id` identifies the line and `typeId` is
 * shared by lines of one group.
 */
#include "game/configs/database/vo/HeroPropertyCfgVo.h"

#include "game/configs/database/RowFields.h"

namespace game {

const FieldTable& HeroPropertyCfgVo::fieldTable() const {
    return rowFields<CFG_FIELD(HeroPropertyCfgVo, id), CFG_FIELD(HeroPropertyCfgVo, name),
                     CFG_FIELD(HeroPropertyCfgVo, typeName), CFG_FIELD(HeroPropertyCfgVo, typeId),
                     CFG_FIELD(HeroPropertyCfgVo, effect), CFG_FIELD(HeroPropertyCfgVo, showValue)>();
}

}  // namespace game
