/*
 * Binds the columns of a sign-in reward row to its fields and splits the packed reward text on
 * request.
 */
#include "game/configs/database/vo/SignPrizeDayCfgVo.h"

#include "game/configs/database/RowFields.h"

namespace game {

const FieldTable& SignPrizeDayCfgVo::fieldTable() const {
    return rowFields<CFG_FIELD(SignPrizeDayCfgVo, id), CFG_FIELD(SignPrizeDayCfgVo, dayId),
                     CFG_FIELD(SignPrizeDayCfgVo, itemType), CFG_FIELD(SignPrizeDayCfgVo, type),
                     CFG_FIELD(SignPrizeDayCfgVo, catalog), CFG_FIELD(SignPrizeDayCfgVo, icon)>();
}

std::vector<CfgItemTypeNum> SignPrizeDayCfgVo::itemTypeVec() const {
    // Parsed anew on each call; the row keeps only the text.
    return CfgItemTypeNum::parse(itemType);
}

}  // namespace game
