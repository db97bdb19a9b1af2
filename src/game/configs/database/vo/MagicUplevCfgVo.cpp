/*
 * Supplies the field table of a magic level row, in which each of the five members is an unsigned
 * number.
 */
#include "game/configs/database/vo/MagicUplevCfgVo.h"

#include "game/configs/database/RowFields.h"

namespace game {

const FieldTable& MagicUplevCfgVo::fieldTable() const {
    return rowFields<CFG_FIELD(MagicUplevCfgVo, id), CFG_FIELD(MagicUplevCfgVo, level),
                     CFG_FIELD(MagicUplevCfgVo, spendpoint), CFG_FIELD(MagicUplevCfgVo, effecttype),
                     CFG_FIELD(MagicUplevCfgVo, effectvalue)>();
}

}  // namespace game
