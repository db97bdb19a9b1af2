#include "game/configs/database/vo/IconChooseCfgVo.h"

namespace game {

const FieldTable& IconChooseCfgVo::fieldTable() const {
    static const FieldTable table{
        CFG_FIELD(IconChooseCfgVo, id),      CFG_FIELD(IconChooseCfgVo, type),
        CFG_FIELD(IconChooseCfgVo, catalog), CFG_FIELD(IconChooseCfgVo, icon),
        CFG_FIELD(IconChooseCfgVo, prize),
    };
    return table;
}

}  // namespace game
