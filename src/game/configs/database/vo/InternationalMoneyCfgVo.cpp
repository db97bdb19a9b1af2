/*
 * Supplies the field table of a currency row; `value` is kept as raw text, and nothing here splits
 * or converts it.
 */
#include "game/configs/database/vo/InternationalMoneyCfgVo.h"

#include "game/configs/database/RowFields.h"

namespace game {

const FieldTable& InternationalMoneyCfgVo::fieldTable() const {
    return rowFields<CFG_FIELD(InternationalMoneyCfgVo, id), CFG_FIELD(InternationalMoneyCfgVo, country),
                     CFG_FIELD(InternationalMoneyCfgVo, SC), CFG_FIELD(InternationalMoneyCfgVo, value)>();
}

}  // namespace game
