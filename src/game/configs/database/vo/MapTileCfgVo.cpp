#include "game/configs/database/vo/MapTileCfgVo.h"

namespace game {

const FieldTable& MapTileCfgVo::fieldTable() const {
    static const FieldTable table{
        CFG_FIELD(MapTileCfgVo, id),       CFG_FIELD(MapTileCfgVo, type), CFG_FIELD(MapTileCfgVo, name),
        CFG_FIELD(MapTileCfgVo, transfer), CFG_FIELD(MapTileCfgVo, des),
    };
    return table;
}

}  // namespace game
