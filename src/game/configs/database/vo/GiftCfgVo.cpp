#include "game/configs/database/vo/GiftCfgVo.h"

namespace game {

const FieldTable& GiftCfgVo::fieldTable() const {
    static const FieldTable table{
        CFG_FIELD(GiftCfgVo, id),   CFG_FIELD(GiftCfgVo, name),     CFG_FIELD(GiftCfgVo, catalog),
        CFG_FIELD(GiftCfgVo, icon), CFG_FIELD(GiftCfgVo, giftType),
    };
    return table;
}

}  // namespace game
