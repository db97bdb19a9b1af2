#pragma once

#include <cstdint>
#include <string>

#include "game/configs/database/DataBaseVo.h"

namespace game {

// Table "countryArmy": the figure drawn for a march on the country map, keyed by `id`.
class CountryArmyCfgVo : public DataBaseVo {
public:
    uint32_t id = 0;
    uint32_t color = 0;
    uint32_t heroType = 0;
    uint32_t marchType = 0;
    uint32_t mode = 0;
    std::string action;
    std::string des;

    const FieldTable& fieldTable() const override;
};

}  // namespace game
