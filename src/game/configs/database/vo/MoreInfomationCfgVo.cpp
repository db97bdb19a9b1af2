/*
 * Supplies the field table of a More menu row; `className` is plain text here, and nothing in the
 * row checks that such a panel exists.
 */
#include "game/configs/database/vo/MoreInfomationCfgVo.h"

#include "game/configs/database/RowFields.h"

namespace game {

const FieldTable& MoreInfomationCfgVo::fieldTable() const {
    return rowFields<CFG_FIELD(MoreInfomationCfgVo, id), CFG_FIELD(MoreInfomationCfgVo, name),
                     CFG_FIELD(MoreInfomationCfgVo, catalog), CFG_FIELD(MoreInfomationCfgVo, icon),
                     CFG_FIELD(MoreInfomationCfgVo, des), CFG_FIELD(MoreInfomationCfgVo, className)>();
}

}  // namespace game
