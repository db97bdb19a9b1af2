#pragma once

#include <cstdint>
#include <string>

#include "game/configs/database/DataBaseVo.h"

namespace game {

// Table "effect": one animation, keyed by `id` (also the name of its sheet in the effect folder).
class EffectCfgVo : public DataBaseVo {
public:
    uint32_t id = 0;
    int32_t pivotX = 0;
    int32_t pivotY = 0;
    uint32_t fps = 0;
    uint32_t loop = 0;

    const FieldTable& fieldTable() const override;
};

}  // namespace game
