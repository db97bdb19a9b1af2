#include "game/configs/database/vo/ConfigTextCfgVo.h"

namespace game {

const FieldTable& ConfigTextCfgVo::fieldTable() const {
    static const FieldTable table{
        CFG_FIELD(ConfigTextCfgVo, id),
        CFG_FIELD(ConfigTextCfgVo, text),
    };
    return table;
}

}  // namespace game
