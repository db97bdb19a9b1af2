#pragma once

#include <cstdint>
#include <string>

#include "game/configs/database/DataBaseVo.h"

namespace game {

// Table "itemStarAttr": the star attributes of one gem or equipment item type, keyed by that item type.
class ItemStarAttrCfgVo : public DataBaseVo {
public:
    uint32_t type = 0;
    uint32_t star = 0;
    uint32_t gemtype = 0;
    std::string name;
    std::string des;
    std::string catalog;
    uint32_t icon = 0;
    uint32_t attr_type1 = 0;
    uint32_t attr_type2 = 0;
    uint32_t attr_type3 = 0;
    uint32_t attr_type4 = 0;
    uint32_t attr_type5 = 0;
    uint32_t attr_data1 = 0;
    uint32_t attr_data2 = 0;
    uint32_t attr_data3 = 0;
    uint32_t attr_data4 = 0;
    uint32_t attr_data5 = 0;
    uint32_t costcoin = 0;

    const FieldTable& fieldTable() const override;
};

}  // namespace game
