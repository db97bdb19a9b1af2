#pragma once

#include <cstdint>
#include <string>

#include "game/configs/database/DataBaseVo.h"

namespace game {

// Table "heroIcon": one portrait the player may choose for the hero, keyed by `id`.
class HeroIconCfgVo : public DataBaseVo {
public:
    uint32_t id = 0;
    uint32_t mode = 0;
    std::string catalog;
    uint32_t icon = 0;

    const FieldTable& fieldTable() const override;
};

}  // namespace game
