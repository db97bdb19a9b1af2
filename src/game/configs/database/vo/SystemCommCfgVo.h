#pragma once

#include <cstdint>
#include <string>

#include "game/configs/database/DataBaseVo.h"

namespace game {

// Table "systemComm": one global value, keyed by `id`; `type` is the comparison code used when a number is
// tested against the row.
class SystemCommCfgVo : public DataBaseVo {
public:
    uint32_t id = 0;
    uint32_t type = 0;
    uint32_t value = 0;
    std::string param;

    const FieldTable& fieldTable() const override;
};

}  // namespace game
