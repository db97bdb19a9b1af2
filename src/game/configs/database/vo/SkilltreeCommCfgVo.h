#pragma once

#include <cstdint>
#include <string>

#include "game/configs/database/DataBaseVo.h"

namespace game {

// Table "skilltreecomm": the value of a skill at one level; key and `id` are (skill id / 1000) * 1000 +
// level.
class SkilltreeCommCfgVo : public DataBaseVo {
public:
    int32_t id = 0;
    std::string name;
    uint32_t typeid_ = 0;  // "typeid" in the file
    uint32_t value = 0;

    const FieldTable& fieldTable() const override;
};

}  // namespace game
