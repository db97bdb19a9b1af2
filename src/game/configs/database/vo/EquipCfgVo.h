#pragma once

#include <cstdint>
#include <string>

#include "game/configs/database/DataBaseVo.h"

namespace game {

// Table "equipment": one equipment type, keyed by `id` (an item type of the equipment slots).
class EquipCfgVo : public DataBaseVo {
public:
    uint32_t id = 0;
    std::string tpeyName;
    std::string typeDes;
    std::string catalog;
    uint32_t icon = 0;
    uint32_t color = 0;
    uint32_t peifang_id = 0;
    uint32_t limit_lev = 0;
    uint32_t usedirectly = 0;
    uint32_t pre_build_type = 0;
    uint32_t pre_build_lev = 0;
    uint32_t pre_tech_type = 0;
    uint32_t pre_tech_lev = 0;
    uint32_t make_time = 0;
    uint32_t gem_count = 0;
    uint32_t life_span = 0;

    const FieldTable& fieldTable() const override;
};

}  // namespace game
