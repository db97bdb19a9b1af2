/*
 * Binds the columns of a skill level's value row; typeid, a C++ keyword, is mapped by hand to
 * typeid_.
 */
#include "game/configs/database/vo/SkilltreeCommCfgVo.h"

#include "game/configs/database/RowFields.h"

namespace game {

const FieldTable& SkilltreeCommCfgVo::fieldTable() const {
    return rowFields<CFG_FIELD(SkilltreeCommCfgVo, id), CFG_FIELD(SkilltreeCommCfgVo, name),
                     RowField<&SkilltreeCommCfgVo::typeid_, "typeid">,
                     CFG_FIELD(SkilltreeCommCfgVo, value)>();
}

}  // namespace game
