#pragma once

#include <cstdint>
#include <string>

#include "game/configs/database/DataBaseVo.h"

namespace game {

// Table "gameExplain": one page of game explanations, keyed by `id` (pages are listed in key order).
class GameExplainCfgVo : public DataBaseVo {
public:
    uint32_t id = 0;
    std::string name;
    std::string catalog;
    uint32_t icon = 0;
    std::string des1;
    std::string des2;
    std::string des3;
    std::string des4;
    std::string des5;
    std::string color;
    std::string gameexplainchange;

    const FieldTable& fieldTable() const override;
};

}  // namespace game
