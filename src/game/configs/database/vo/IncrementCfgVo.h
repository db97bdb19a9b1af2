#pragma once

#include <cstdint>
#include <string>

#include "game/configs/database/DataBaseVo.h"

namespace game {

// Table "increment": one kind of active buff shown in the buff list, keyed by `id`.
class IncrementCfgVo : public DataBaseVo {
public:
    uint32_t id = 0;
    std::string typeName;
    std::string typeDes;
    std::string catalog;
    uint32_t icon = 0;
    uint32_t sort = 0;
    uint32_t effecttype = 0;
    uint32_t typeIcon = 0;

    const FieldTable& fieldTable() const override;
};

}  // namespace game
