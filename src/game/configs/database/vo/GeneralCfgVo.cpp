/*
 * Gives the row of one general its field table, so that code holding only a DataBaseVo can reach
 * the fields.
 */
#include "game/configs/database/vo/GeneralCfgVo.h"

#include "game/configs/database/RowFields.h"

namespace game {

const FieldTable& GeneralCfgVo::fieldTable() const {
    // Entries follow the declaration order in the class. The five `starProp` columns are separate
    // members, not an array, so a sixth would need both a new member and a new entry here.
    return rowFields<CFG_FIELD(GeneralCfgVo, id), CFG_FIELD(GeneralCfgVo, generalType),
                     CFG_FIELD(GeneralCfgVo, fragmentType), CFG_FIELD(GeneralCfgVo, fragmentComposeNum),
                     CFG_FIELD(GeneralCfgVo, index), CFG_FIELD(GeneralCfgVo, name),
                     CFG_FIELD(GeneralCfgVo, des), CFG_FIELD(GeneralCfgVo, calog),
                     CFG_FIELD(GeneralCfgVo, icon), CFG_FIELD(GeneralCfgVo, star),
                     CFG_FIELD(GeneralCfgVo, maxStar), CFG_FIELD(GeneralCfgVo, level),
                     CFG_FIELD(GeneralCfgVo, maxLevel), CFG_FIELD(GeneralCfgVo, needMoney),
                     CFG_FIELD(GeneralCfgVo, rankLev), CFG_FIELD(GeneralCfgVo, starProp1),
                     CFG_FIELD(GeneralCfgVo, starProp2), CFG_FIELD(GeneralCfgVo, starProp3),
                     CFG_FIELD(GeneralCfgVo, starProp4), CFG_FIELD(GeneralCfgVo, starProp5),
                     CFG_FIELD(GeneralCfgVo, from), CFG_FIELD(GeneralCfgVo, fromLev)>();
}

}  // namespace game
