#include "game/configs/database/vo/HeroIconCfgVo.h"

namespace game {

const FieldTable& HeroIconCfgVo::fieldTable() const {
    static const FieldTable table{
        CFG_FIELD(HeroIconCfgVo, id),
        CFG_FIELD(HeroIconCfgVo, mode),
        CFG_FIELD(HeroIconCfgVo, catalog),
        CFG_FIELD(HeroIconCfgVo, icon),
    };
    return table;
}

}  // namespace game
