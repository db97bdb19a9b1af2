#include "game/configs/database/vo/AllianceAuthCfgVo.h"

namespace game {

const FieldTable& AllianceAuthCfgVo::fieldTable() const {
    static const FieldTable table{
        CFG_FIELD(AllianceAuthCfgVo, righttype),
        CFG_FIELD(AllianceAuthCfgVo, rank),
        CFG_FIELD(AllianceAuthCfgVo, comment),
    };
    return table;
}

}  // namespace game
