/*
 * Supplies the field table of an alliance gift row, listing its five members in the order they are
 * declared.
 */
#include "game/configs/database/vo/GiftCfgVo.h"

#include "game/configs/database/RowFields.h"

namespace game {

const FieldTable& GiftCfgVo::fieldTable() const {
    return rowFields<CFG_FIELD(GiftCfgVo, id), CFG_FIELD(GiftCfgVo, name), CFG_FIELD(GiftCfgVo, catalog),
                     CFG_FIELD(GiftCfgVo, icon), CFG_FIELD(GiftCfgVo, giftType)>();
}

}  // namespace game
