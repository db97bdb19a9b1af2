#pragma once

#include <cstdint>
#include <string>

#include "game/configs/database/DataBaseVo.h"

namespace game {

// Table "magicUplev": kept by the store and read by nobody, keyed by `id`.
class MagicUplevCfgVo : public DataBaseVo {
public:
    uint32_t id = 0;
    uint32_t level = 0;
    uint32_t spendpoint = 0;
    uint32_t effecttype = 0;
    uint32_t effectvalue = 0;

    const FieldTable& fieldTable() const override;
};

}  // namespace game
