/*
 * Supplies the field table of a top-up offer, keyed by `payId`. The offer has two catalog and icon
 * pairs, one of them for the box, with separate entries.
 */
#include "game/configs/database/vo/PayCfgVo.h"

#include "game/configs/database/RowFields.h"

namespace game {

const FieldTable& PayCfgVo::fieldTable() const {
    return rowFields<CFG_FIELD(PayCfgVo, payId), CFG_FIELD(PayCfgVo, name), CFG_FIELD(PayCfgVo, des),
                     CFG_FIELD(PayCfgVo, catalog), CFG_FIELD(PayCfgVo, icon), CFG_FIELD(PayCfgVo, boxCatalog),
                     CFG_FIELD(PayCfgVo, boxIcon), CFG_FIELD(PayCfgVo, multiply),
                     CFG_FIELD(PayCfgVo, addinfo), CFG_FIELD(PayCfgVo, moneyNum),
                     CFG_FIELD(PayCfgVo, percent)>();
}

}  // namespace game
