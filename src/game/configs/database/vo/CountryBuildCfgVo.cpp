/*
 * Describes the model of a country-map object together with two signed offset pairs.
 */
#include "game/configs/database/vo/CountryBuildCfgVo.h"

#include "game/configs/database/RowFields.h"

namespace game {

const FieldTable& CountryBuildCfgVo::fieldTable() const {
    // offsetX and offsetY are separate from levOffsetX and levOffsetY, so changing one pair leaves
    // the other as it was.
    return rowFields<CFG_FIELD(CountryBuildCfgVo, id), CFG_FIELD(CountryBuildCfgVo, mode),
                     CFG_FIELD(CountryBuildCfgVo, name), CFG_FIELD(CountryBuildCfgVo, offsetX),
                     CFG_FIELD(CountryBuildCfgVo, offsetY), CFG_FIELD(CountryBuildCfgVo, levOffsetX),
                     CFG_FIELD(CountryBuildCfgVo, levOffsetY)>();
}

}  // namespace game
