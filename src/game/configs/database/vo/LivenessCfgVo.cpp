/*
 * Describes a daily activity row and reads chest rewards out of its `des` text.
 */
#include "game/configs/database/vo/LivenessCfgVo.h"

#include "game/configs/database/RowFields.h"

namespace game {

const FieldTable& LivenessCfgVo::fieldTable() const {
    return rowFields<CFG_FIELD(LivenessCfgVo, id), CFG_FIELD(LivenessCfgVo, index),
                     CFG_FIELD(LivenessCfgVo, type), CFG_FIELD(LivenessCfgVo, des),
                     CFG_FIELD(LivenessCfgVo, max), CFG_FIELD(LivenessCfgVo, point),
                     CFG_FIELD(LivenessCfgVo, configType), CFG_FIELD(LivenessCfgVo, catalog),
                     CFG_FIELD(LivenessCfgVo, pic)>();
}

// Parses the whole text to use one entry; the empty check matters because front() on an empty
// vector is undefined.
uint32_t LivenessCfgVo::itemType() const {
    auto rewards = itemTypeVec();
    return rewards.empty() ? 0 : rewards.front().itemType;
}

// Parses `des` anew on each call.
std::vector<CfgItemTypeNum> LivenessCfgVo::itemTypeVec() const {
    return CfgItemTypeNum::parse(des);
}

}  // namespace game
