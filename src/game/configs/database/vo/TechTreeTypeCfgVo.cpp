#include "game/configs/database/vo/TechTreeTypeCfgVo.h"

namespace game {

const FieldTable& TechTreeTypeCfgVo::fieldTable() const {
    static const FieldTable table{
        CFG_FIELD(TechTreeTypeCfgVo, id),
        CFG_FIELD(TechTreeTypeCfgVo, catalog),
        CFG_FIELD(TechTreeTypeCfgVo, icon),
        CFG_FIELD(TechTreeTypeCfgVo, name),
    };
    return table;
}

}  // namespace game
