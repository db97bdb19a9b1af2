#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/configs/database/DataBaseVo.h"
#include "game/configs/database/vo/ConfigPairs.h"

namespace game {

// Table "liveness": one daily activity goal, or a reward chest (`configType` 2), keyed by `id`.
class LivenessCfgVo : public DataBaseVo {
public:
    uint32_t id = 0;
    uint32_t index = 0;
    uint32_t type = 0;
    std::string des;
    uint32_t max = 0;
    uint32_t point = 0;
    uint32_t configType = 0;
    std::string catalog;
    std::string pic;

    const FieldTable& fieldTable() const override;

    // For a chest: the item type of the first reward in `des` (0 when none).
    uint32_t itemType() const;
    // For a chest: the rewards in `des`.
    std::vector<CfgItemTypeNum> itemTypeVec() const;
};

}  // namespace game
