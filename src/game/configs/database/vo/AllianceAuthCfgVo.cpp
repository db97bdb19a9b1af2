/*
 * Hands out the field table of an alliance right: two unsigned numbers and a comment text.
 */
#include "game/configs/database/vo/AllianceAuthCfgVo.h"

#include "game/configs/database/RowFields.h"

namespace game {

const FieldTable& AllianceAuthCfgVo::fieldTable() const {
    return rowFields<CFG_FIELD(AllianceAuthCfgVo, righttype), CFG_FIELD(AllianceAuthCfgVo, rank),
                     CFG_FIELD(AllianceAuthCfgVo, comment)>();
}

}  // namespace game
