#pragma once

#include <cstdint>
#include <string>

#include "game/configs/database/DataBaseVo.h"

namespace game {

// Table "iconChoose": one alliance emblem, keyed by `id` (the emblem id stored with the alliance).
class IconChooseCfgVo : public DataBaseVo {
public:
    uint32_t id = 0;
    uint32_t type = 0;
    std::string catalog;
    uint32_t icon = 0;
    uint32_t prize = 0;

    const FieldTable& fieldTable() const override;
};

}  // namespace game
