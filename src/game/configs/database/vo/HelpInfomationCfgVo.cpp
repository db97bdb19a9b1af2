#include "game/configs/database/vo/HelpInfomationCfgVo.h"

namespace game {

const FieldTable& HelpInfomationCfgVo::fieldTable() const {
    static const FieldTable table{
        CFG_FIELD(HelpInfomationCfgVo, typeId),
        CFG_FIELD(HelpInfomationCfgVo, des),
        CFG_FIELD(HelpInfomationCfgVo, title),
    };
    return table;
}

}  // namespace game
