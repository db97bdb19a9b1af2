#pragma once

#include <cstdint>
#include <string>

#include "game/configs/database/DataBaseVo.h"

namespace game {

// Table "moreInfomation": one entry of the More menu, keyed by `id`; `className` names the panel it opens.
class MoreInfomationCfgVo : public DataBaseVo {
public:
    uint32_t id = 0;
    std::string name;
    std::string catalog;
    uint32_t icon = 0;
    std::string des;
    std::string className;

    const FieldTable& fieldTable() const override;
};

}  // namespace game
