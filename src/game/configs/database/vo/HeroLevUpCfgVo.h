#pragma once

#include <cstdint>
#include <string>

#include "game/configs/database/DataBaseVo.h"

namespace game {

// Table "herolvup": one bonus the hero has at one level, keyed by `id`.
class HeroLevUpCfgVo : public DataBaseVo {
public:
    uint32_t id = 0;
    uint32_t level = 0;
    uint32_t effecttype = 0;
    uint32_t effectvalue = 0;

    const FieldTable& fieldTable() const override;
};

}  // namespace game
