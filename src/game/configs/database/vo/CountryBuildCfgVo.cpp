#include "game/configs/database/vo/CountryBuildCfgVo.h"

namespace game {

const FieldTable& CountryBuildCfgVo::fieldTable() const {
    static const FieldTable table{
        CFG_FIELD(CountryBuildCfgVo, id),         CFG_FIELD(CountryBuildCfgVo, mode),
        CFG_FIELD(CountryBuildCfgVo, name),       CFG_FIELD(CountryBuildCfgVo, offsetX),
        CFG_FIELD(CountryBuildCfgVo, offsetY),    CFG_FIELD(CountryBuildCfgVo, levOffsetX),
        CFG_FIELD(CountryBuildCfgVo, levOffsetY),
    };
    return table;
}

}  // namespace game
