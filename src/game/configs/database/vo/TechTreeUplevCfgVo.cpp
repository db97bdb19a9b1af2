/*
 * Binds the columns of one research level to its fields: what it requires, what it costs, and what
 * it awards and changes. The row does no checks or sums of its own; it only hands over this table.
 */
#include "game/configs/database/vo/TechTreeUplevCfgVo.h"

#include "game/configs/database/RowFields.h"

namespace game {

const FieldTable& TechTreeUplevCfgVo::fieldTable() const {
    // A new column needs both a member in the class and an entry here; a member without an entry
    // is not bound by this table and keeps its default.
    return rowFields<CFG_FIELD(TechTreeUplevCfgVo, id), CFG_FIELD(TechTreeUplevCfgVo, techId),
                     CFG_FIELD(TechTreeUplevCfgVo, level), CFG_FIELD(TechTreeUplevCfgVo, reqschoollevel),
                     CFG_FIELD(TechTreeUplevCfgVo, pretype1), CFG_FIELD(TechTreeUplevCfgVo, pretypelevel1),
                     CFG_FIELD(TechTreeUplevCfgVo, pretype2), CFG_FIELD(TechTreeUplevCfgVo, pretypelevel2),
                     CFG_FIELD(TechTreeUplevCfgVo, pretype3), CFG_FIELD(TechTreeUplevCfgVo, pretypelevel3),
                     CFG_FIELD(TechTreeUplevCfgVo, spendmoney), CFG_FIELD(TechTreeUplevCfgVo, spendstone),
                     CFG_FIELD(TechTreeUplevCfgVo, spendwood), CFG_FIELD(TechTreeUplevCfgVo, spendfood),
                     CFG_FIELD(TechTreeUplevCfgVo, spendmine), CFG_FIELD(TechTreeUplevCfgVo, usertime),
                     CFG_FIELD(TechTreeUplevCfgVo, awardexp), CFG_FIELD(TechTreeUplevCfgVo, awardscore),
                     CFG_FIELD(TechTreeUplevCfgVo, effecttype), CFG_FIELD(TechTreeUplevCfgVo, effectvalue),
                     CFG_FIELD(TechTreeUplevCfgVo, showValue)>();
}

}  // namespace game
