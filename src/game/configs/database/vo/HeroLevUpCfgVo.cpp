/*
 * Supplies the field table of a hero level bonus, a row made up of unsigned numbers and no text.
 */
#include "game/configs/database/vo/HeroLevUpCfgVo.h"

#include "game/configs/database/RowFields.h"

namespace game {

const FieldTable& HeroLevUpCfgVo::fieldTable() const {
    return rowFields<CFG_FIELD(HeroLevUpCfgVo, id), CFG_FIELD(HeroLevUpCfgVo, level),
                     CFG_FIELD(HeroLevUpCfgVo, effecttype), CFG_FIELD(HeroLevUpCfgVo, effectvalue)>();
}

}  // namespace game
