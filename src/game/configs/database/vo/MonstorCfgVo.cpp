/*
 * Describes a monster row as a field table and turns its drop text into numbers.
 */
#include "game/configs/database/vo/MonstorCfgVo.h"

#include "game/configs/database/ConfigTextList.h"
#include "game/configs/database/RowFields.h"

namespace game {

// `des` comes before `id` here, as in the class, so the key is not the first entry.
const FieldTable& MonstorCfgVo::fieldTable() const {
    return rowFields<CFG_FIELD(MonstorCfgVo, des), CFG_FIELD(MonstorCfgVo, id), CFG_FIELD(MonstorCfgVo, name),
                     CFG_FIELD(MonstorCfgVo, mode), CFG_FIELD(MonstorCfgVo, action),
                     CFG_FIELD(MonstorCfgVo, dir), CFG_FIELD(MonstorCfgVo, catalog),
                     CFG_FIELD(MonstorCfgVo, icon), CFG_FIELD(MonstorCfgVo, attack),
                     CFG_FIELD(MonstorCfgVo, itemTypes), CFG_FIELD(MonstorCfgVo, offsetX),
                     CFG_FIELD(MonstorCfgVo, offsetY)>();
}

// Splits on '_', so "1001_1002" gives 1001 and 1002, in a new vector on each call.
std::vector<uint32_t> MonstorCfgVo::items() const {
    return ConfigTextList::numbers(itemTypes, '_');
}

}  // namespace game
