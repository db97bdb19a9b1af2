#include "game/configs/database/vo/MagicUplevCfgVo.h"

namespace game {

const FieldTable& MagicUplevCfgVo::fieldTable() const {
    static const FieldTable table{
        CFG_FIELD(MagicUplevCfgVo, id),          CFG_FIELD(MagicUplevCfgVo, level),
        CFG_FIELD(MagicUplevCfgVo, spendpoint),  CFG_FIELD(MagicUplevCfgVo, effecttype),
        CFG_FIELD(MagicUplevCfgVo, effectvalue),
    };
    return table;
}

}  // namespace game
