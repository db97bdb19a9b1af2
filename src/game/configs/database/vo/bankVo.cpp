#include "game/configs/database/vo/bankVo.h"

namespace game {

const FieldTable& bankVo::fieldTable() const {
    static const FieldTable table{
        CFG_FIELD(bankVo, id),   CFG_FIELD(bankVo, horizon), CFG_FIELD(bankVo, base_tate),
        CFG_FIELD(bankVo, icon), CFG_FIELD(bankVo, catalog),
    };
    return table;
}

}  // namespace game
