#pragma once

#include <cstdint>
#include <string>

#include "game/configs/database/DataBaseVo.h"

namespace game {

// Table "heroProperty": one line of the hero's property page, keyed by `id`; lines are grouped by `typeId`.
class HeroPropertyCfgVo : public DataBaseVo {
public:
    uint32_t id = 0;
    std::string name;
    std::string typeName;
    uint32_t typeId = 0;
    uint32_t effect = 0;
    uint32_t showValue = 0;

    const FieldTable& fieldTable() const override;
};

}  // namespace game
