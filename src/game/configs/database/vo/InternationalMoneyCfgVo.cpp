#include "game/configs/database/vo/InternationalMoneyCfgVo.h"

namespace game {

const FieldTable& InternationalMoneyCfgVo::fieldTable() const {
    static const FieldTable table{
        CFG_FIELD(InternationalMoneyCfgVo, id),
        CFG_FIELD(InternationalMoneyCfgVo, country),
        CFG_FIELD(InternationalMoneyCfgVo, SC),
        CFG_FIELD(InternationalMoneyCfgVo, value),
    };
    return table;
}

}  // namespace game
