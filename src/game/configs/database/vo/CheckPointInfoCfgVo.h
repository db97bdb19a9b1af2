#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/configs/database/DataBaseVo.h"
#include "game/configs/database/vo/ConfigPairs.h"

namespace game {

// Table "checkPointInfo": one stage of the checkpoint campaign; key and `id` are `type` * 100 + `infotype`.
class CheckPointInfoCfgVo : public DataBaseVo {
public:
    uint32_t id = 0;
    uint32_t typeId = 0;
    std::string name;
    std::string des;
    std::string catalog;
    uint32_t icon = 0;
    uint32_t type = 0;
    uint32_t infotype = 0;
    uint32_t lev = 0;
    uint32_t pretypeId = 0;
    std::string awardItem;
    uint32_t maxAttact = 0;

    const FieldTable& fieldTable() const override;

    // The rewards; none when the first entry is 0.
    std::vector<CfgItemNum> awardItemArr() const;
};

}  // namespace game
