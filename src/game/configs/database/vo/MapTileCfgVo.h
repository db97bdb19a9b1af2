#pragma once

#include <cstdint>
#include <string>

#include "game/configs/database/DataBaseVo.h"

namespace game {

// Table "mapTile": one kind of country-map ground tile, keyed by `id` (the tile type).
class MapTileCfgVo : public DataBaseVo {
public:
    uint32_t id = 0;
    uint32_t type = 0;
    std::string name;
    uint32_t transfer = 0;
    std::string des;

    const FieldTable& fieldTable() const override;
};

}  // namespace game
