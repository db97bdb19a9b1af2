#pragma once

#include <cstdint>
#include <string>

#include "game/configs/database/DataBaseVo.h"

namespace game {

// Table "countryBuild": the model of one kind of country-map object, keyed by `id` (the model type).
class CountryBuildCfgVo : public DataBaseVo {
public:
    uint32_t id = 0;
    std::string mode;
    std::string name;
    int32_t offsetX = 0;
    int32_t offsetY = 0;
    int32_t levOffsetX = 0;
    int32_t levOffsetY = 0;

    const FieldTable& fieldTable() const override;
};

}  // namespace game
