#include "game/configs/database/vo/SignPrizeDayCfgVo.h"

namespace game {

const FieldTable& SignPrizeDayCfgVo::fieldTable() const {
    static const FieldTable table{
        CFG_FIELD(SignPrizeDayCfgVo, id),       CFG_FIELD(SignPrizeDayCfgVo, dayId),
        CFG_FIELD(SignPrizeDayCfgVo, itemType), CFG_FIELD(SignPrizeDayCfgVo, type),
        CFG_FIELD(SignPrizeDayCfgVo, catalog),  CFG_FIELD(SignPrizeDayCfgVo, icon),
    };
    return table;
}

std::vector<CfgItemTypeNum> SignPrizeDayCfgVo::itemTypeVec() const {
    return CfgItemTypeNum::parse(itemType);
}

}  // namespace game
