#pragma once

#include <cstdint>
#include <string>

#include "game/configs/database/DataBaseVo.h"

namespace game {

// Table "countryEffectMapping": an animation attached to country-map objects, keyed by `id`.
class CountryEffectMappingCfgVo : public DataBaseVo {
public:
    uint32_t id = 0;
    uint32_t effectId = 0;
    int32_t offsetX = 0;
    int32_t offsetY = 0;
    uint32_t position = 0;

    const FieldTable& fieldTable() const override;
};

}  // namespace game
