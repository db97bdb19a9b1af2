/*
 * Describes a detail page row, which joins texts, column titles and layout numbers for two
 * sections of the page.
 */
#include "game/configs/database/vo/BuildDetailsCfgVo.h"

#include "game/configs/database/RowFields.h"

namespace game {

const FieldTable& BuildDetailsCfgVo::fieldTable() const {
    // The titles run from rankname0 to rankname4, one more than the rank0 to rank3 cells of
    // BuildDetailLevAddCfgVo, so the suffixes of the two types do not cover the same range.
    return rowFields<CFG_FIELD(BuildDetailsCfgVo, id), CFG_FIELD(BuildDetailsCfgVo, typeId),
                     CFG_FIELD(BuildDetailsCfgVo, bot), CFG_FIELD(BuildDetailsCfgVo, name),
                     CFG_FIELD(BuildDetailsCfgVo, des1), CFG_FIELD(BuildDetailsCfgVo, des2),
                     CFG_FIELD(BuildDetailsCfgVo, desDetail), CFG_FIELD(BuildDetailsCfgVo, autoSizeCenter),
                     CFG_FIELD(BuildDetailsCfgVo, infodesCenter), CFG_FIELD(BuildDetailsCfgVo, rankname0),
                     CFG_FIELD(BuildDetailsCfgVo, rankname1), CFG_FIELD(BuildDetailsCfgVo, rankname2),
                     CFG_FIELD(BuildDetailsCfgVo, rankname3), CFG_FIELD(BuildDetailsCfgVo, rankname4),
                     CFG_FIELD(BuildDetailsCfgVo, secList), CFG_FIELD(BuildDetailsCfgVo, autoSizeSecCenter),
                     CFG_FIELD(BuildDetailsCfgVo, infodesSecCenter)>();
}

}  // namespace game
