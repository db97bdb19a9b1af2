#pragma once

#include <cstdint>
#include <string>

#include "game/configs/database/DataBaseVo.h"

namespace game {

// Table "buildLevDetail": one line of a detail page's table, keyed by `id`.
class BuildDetailLevAddCfgVo : public DataBaseVo {
public:
    uint32_t id = 0;
    uint32_t typeId = 0;
    uint32_t lev = 0;
    std::string rank0;
    std::string rank1;
    std::string rank2;
    std::string rank3;
    uint32_t special = 0;

    const FieldTable& fieldTable() const override;
};

}  // namespace game
