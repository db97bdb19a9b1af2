/*
 * Describes a march figure row: the unsigned numbers that tell figures apart, and two texts.
 */
#include "game/configs/database/vo/CountryArmyCfgVo.h"

#include "game/configs/database/RowFields.h"

namespace game {

const FieldTable& CountryArmyCfgVo::fieldTable() const {
    // mode is a number here, whereas the member of that name in CountryBuildCfgVo is text.
    return rowFields<CFG_FIELD(CountryArmyCfgVo, id), CFG_FIELD(CountryArmyCfgVo, color),
                     CFG_FIELD(CountryArmyCfgVo, heroType), CFG_FIELD(CountryArmyCfgVo, marchType),
                     CFG_FIELD(CountryArmyCfgVo, mode), CFG_FIELD(CountryArmyCfgVo, action),
                     CFG_FIELD(CountryArmyCfgVo, des)>();
}

}  // namespace game
