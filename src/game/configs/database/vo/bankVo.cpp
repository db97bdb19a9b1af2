/*
 * Binds the columns of a bank deposit term, from its id to its picture, to their fields.
 */
#include "game/configs/database/vo/bankVo.h"

#include "game/configs/database/RowFields.h"

namespace game {

const FieldTable& bankVo::fieldTable() const {
    return rowFields<CFG_FIELD(bankVo, id), CFG_FIELD(bankVo, horizon), CFG_FIELD(bankVo, base_tate),
                     CFG_FIELD(bankVo, icon), CFG_FIELD(bankVo, catalog)>();
}

}  // namespace game
