#include "game/configs/database/vo/HeroLevUpCfgVo.h"

namespace game {

const FieldTable& HeroLevUpCfgVo::fieldTable() const {
    static const FieldTable table{
        CFG_FIELD(HeroLevUpCfgVo, id),
        CFG_FIELD(HeroLevUpCfgVo, level),
        CFG_FIELD(HeroLevUpCfgVo, effecttype),
        CFG_FIELD(HeroLevUpCfgVo, effectvalue),
    };
    return table;
}

}  // namespace game
