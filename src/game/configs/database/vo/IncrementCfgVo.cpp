#include "game/configs/database/vo/IncrementCfgVo.h"

namespace game {

const FieldTable& IncrementCfgVo::fieldTable() const {
    static const FieldTable table{
        CFG_FIELD(IncrementCfgVo, id),         CFG_FIELD(IncrementCfgVo, typeName),
        CFG_FIELD(IncrementCfgVo, typeDes),    CFG_FIELD(IncrementCfgVo, catalog),
        CFG_FIELD(IncrementCfgVo, icon),       CFG_FIELD(IncrementCfgVo, sort),
        CFG_FIELD(IncrementCfgVo, effecttype), CFG_FIELD(IncrementCfgVo, typeIcon),
    };
    return table;
}

}  // namespace game
