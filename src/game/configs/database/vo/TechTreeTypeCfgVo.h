#pragma once

#include <cstdint>
#include <string>

#include "game/configs/database/DataBaseVo.h"

namespace game {

// Table "techTreeType": one tab of the research tree, keyed by `id`.
class TechTreeTypeCfgVo : public DataBaseVo {
public:
    uint32_t id = 0;
    std::string catalog;
    uint32_t icon = 0;
    std::string name;

    const FieldTable& fieldTable() const override;
};

}  // namespace game
