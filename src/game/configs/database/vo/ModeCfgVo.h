#pragma once

#include <cstdint>
#include <string>

#include "game/configs/database/DataBaseVo.h"

namespace game {

// Table "mode": one animated model seen from one direction; key and `id` are model * 100 + direction.
class ModeCfgVo : public DataBaseVo {
public:
    uint32_t id = 0;
    int32_t pivotX = 0;
    int32_t pivotY = 0;
    uint32_t fps = 0;
    uint32_t loop = 0;
    uint32_t tall = 0;

    const FieldTable& fieldTable() const override;
};

}  // namespace game
