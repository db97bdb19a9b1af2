#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/configs/database/DataBaseVo.h"
#include "game/configs/database/vo/ConfigPairs.h"

namespace game {

// Table "signPrizeDay": one sign-in reward, keyed by `id`; `type` 1 is the seven-day cycle, 2 a milestone.
class SignPrizeDayCfgVo : public DataBaseVo {
public:
    uint32_t id = 0;
    uint32_t dayId = 0;
    std::string itemType;
    uint32_t type = 0;
    std::string catalog;
    uint32_t icon = 0;

    const FieldTable& fieldTable() const override;

    std::vector<CfgItemTypeNum> itemTypeVec() const;
};

}  // namespace game
