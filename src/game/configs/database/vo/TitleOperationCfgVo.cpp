/*
 * Binds the columns of a grantable title to its fields, including eight numbered effect types and
 * eight numbered effect values.
 */
#include "game/configs/database/vo/TitleOperationCfgVo.h"

#include "game/configs/database/RowFields.h"

namespace game {

const FieldTable& TitleOperationCfgVo::fieldTable() const {
    // The eight types are listed first and the eight values after them, so the type and value of
    // one number stand eight entries apart. Another effect needs a new member and a new entry on
    // both sides.
    return rowFields<
        CFG_FIELD(TitleOperationCfgVo, id), CFG_FIELD(TitleOperationCfgVo, name),
        CFG_FIELD(TitleOperationCfgVo, catalog), CFG_FIELD(TitleOperationCfgVo, icon),
        CFG_FIELD(TitleOperationCfgVo, number), CFG_FIELD(TitleOperationCfgVo, effecttype1),
        CFG_FIELD(TitleOperationCfgVo, effecttype2), CFG_FIELD(TitleOperationCfgVo, effecttype3),
        CFG_FIELD(TitleOperationCfgVo, effecttype4), CFG_FIELD(TitleOperationCfgVo, effecttype5),
        CFG_FIELD(TitleOperationCfgVo, effecttype6), CFG_FIELD(TitleOperationCfgVo, effecttype7),
        CFG_FIELD(TitleOperationCfgVo, effecttype8), CFG_FIELD(TitleOperationCfgVo, effectvalue1),
        CFG_FIELD(TitleOperationCfgVo, effectvalue2), CFG_FIELD(TitleOperationCfgVo, effectvalue3),
        CFG_FIELD(TitleOperationCfgVo, effectvalue4), CFG_FIELD(TitleOperationCfgVo, effectvalue5),
        CFG_FIELD(TitleOperationCfgVo, effectvalue6), CFG_FIELD(TitleOperationCfgVo, effectvalue7),
        CFG_FIELD(TitleOperationCfgVo, effectvalue8)>();
}

}  // namespace game
