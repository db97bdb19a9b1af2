/*
 * Supplies the field table of a hero portrait row; `catalog` is text while `icon` is a number.
 */
#include "game/configs/database/vo/HeroIconCfgVo.h"

#include "game/configs/database/RowFields.h"

namespace game {

const FieldTable& HeroIconCfgVo::fieldTable() const {
    return rowFields<CFG_FIELD(HeroIconCfgVo, id), CFG_FIELD(HeroIconCfgVo, mode),
                     CFG_FIELD(HeroIconCfgVo, catalog), CFG_FIELD(HeroIconCfgVo, icon)>();
}

}  // namespace game
