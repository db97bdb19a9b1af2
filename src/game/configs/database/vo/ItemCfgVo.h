#pragma once

#include <cstdint>
#include <string>

#include "game/configs/database/DataBaseVo.h"

namespace game {

// Table "item": one item type, keyed by `id`; the item type divided by 10000 is its header.
class ItemCfgVo : public DataBaseVo {
public:
    uint32_t id = 0;
    std::string name;
    std::string catalog;
    uint32_t icon = 0;
    uint32_t subType = 0;
    uint32_t allUse = 0;
    uint32_t color = 0;
    std::string des;
    uint32_t amount_limit = 0;
    uint32_t sort = 0;
    uint32_t effecttype = 0;
    uint32_t limit_lev = 0;
    uint32_t usenow = 0;
    uint32_t showpackage = 0;
    std::string boxItem;
    std::string from;

    const FieldTable& fieldTable() const override;
};

}  // namespace game
