#include "game/configs/database/vo/SkilltreeCommCfgVo.h"

namespace game {

const FieldTable& SkilltreeCommCfgVo::fieldTable() const {
    static const FieldTable table{
        CFG_FIELD(SkilltreeCommCfgVo, id),
        CFG_FIELD(SkilltreeCommCfgVo, name),
        field<&SkilltreeCommCfgVo::typeid_>("typeid"),
        CFG_FIELD(SkilltreeCommCfgVo, value),
    };
    return table;
}

}  // namespace game
