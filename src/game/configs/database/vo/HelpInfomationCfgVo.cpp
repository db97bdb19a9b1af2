/*
 * Supplies the field table of a help page row, whose key member is `typeId` rather than `id`.
 */
#include "game/configs/database/vo/HelpInfomationCfgVo.h"

#include "game/configs/database/RowFields.h"

namespace game {

const FieldTable& HelpInfomationCfgVo::fieldTable() const {
    return rowFields<CFG_FIELD(HelpInfomationCfgVo, typeId), CFG_FIELD(HelpInfomationCfgVo, des),
                     CFG_FIELD(HelpInfomationCfgVo, title)>();
}

}  // namespace game
