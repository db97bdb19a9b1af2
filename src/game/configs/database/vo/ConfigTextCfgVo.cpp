/*
 * Describes a text template row by its two members, the number and the text.
 */
#include "game/configs/database/vo/ConfigTextCfgVo.h"

#include "game/configs/database/RowFields.h"

namespace game {

const FieldTable& ConfigTextCfgVo::fieldTable() const {
    return rowFields<CFG_FIELD(ConfigTextCfgVo, id), CFG_FIELD(ConfigTextCfgVo, text)>();
}

}  // namespace game
