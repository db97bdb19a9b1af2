#include "game/configs/database/vo/SystemCommCfgVo.h"

namespace game {

const FieldTable& SystemCommCfgVo::fieldTable() const {
    static const FieldTable table{
        CFG_FIELD(SystemCommCfgVo, id),
        CFG_FIELD(SystemCommCfgVo, type),
        CFG_FIELD(SystemCommCfgVo, value),
        CFG_FIELD(SystemCommCfgVo, param),
    };
    return table;
}

}  // namespace game
