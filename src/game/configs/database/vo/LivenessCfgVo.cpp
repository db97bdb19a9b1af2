#include "game/configs/database/vo/LivenessCfgVo.h"

namespace game {

const FieldTable& LivenessCfgVo::fieldTable() const {
    static const FieldTable table{
        CFG_FIELD(LivenessCfgVo, id),         CFG_FIELD(LivenessCfgVo, index),
        CFG_FIELD(LivenessCfgVo, type),       CFG_FIELD(LivenessCfgVo, des),
        CFG_FIELD(LivenessCfgVo, max),        CFG_FIELD(LivenessCfgVo, point),
        CFG_FIELD(LivenessCfgVo, configType), CFG_FIELD(LivenessCfgVo, catalog),
        CFG_FIELD(LivenessCfgVo, pic),
    };
    return table;
}

uint32_t LivenessCfgVo::itemType() const {
    auto rewards = itemTypeVec();
    return rewards.empty() ? 0 : rewards.front().itemType;
}

std::vector<CfgItemTypeNum> LivenessCfgVo::itemTypeVec() const {
    return CfgItemTypeNum::parse(des);
}

}  // namespace game
