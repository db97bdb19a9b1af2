/*
 * Binds the columns of a research row to its fields and unpacks its link text into lists of
 * numbers when asked.
 */
#include "game/configs/database/vo/TechTreeCommCfgVo.h"

#include "game/configs/database/ConfigTextList.h"
#include "game/configs/database/RowFields.h"

namespace game {

const FieldTable& TechTreeCommCfgVo::fieldTable() const {
    return rowFields<CFG_FIELD(TechTreeCommCfgVo, id), CFG_FIELD(TechTreeCommCfgVo, name),
                     CFG_FIELD(TechTreeCommCfgVo, maxlevel), CFG_FIELD(TechTreeCommCfgVo, techtype),
                     CFG_FIELD(TechTreeCommCfgVo, precitylev), CFG_FIELD(TechTreeCommCfgVo, arrows),
                     CFG_FIELD(TechTreeCommCfgVo, des), CFG_FIELD(TechTreeCommCfgVo, row),
                     CFG_FIELD(TechTreeCommCfgVo, col), CFG_FIELD(TechTreeCommCfgVo, catalog),
                     CFG_FIELD(TechTreeCommCfgVo, icon), CFG_FIELD(TechTreeCommCfgVo, showrate)>();
}

std::vector<std::vector<uint32_t>> TechTreeCommCfgVo::lines() const {
    // The same separators as in the skill rows: "5_1_2,6" gives {5, 1, 2} and {6}. Nothing is
    // cached, so a caller in a loop should keep the result.
    return ConfigTextList::lists(arrows, ',', '_');
}

}  // namespace game
