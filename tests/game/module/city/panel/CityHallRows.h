#pragma once

// The configuration rows of a city hall (building type 1) of ten levels,
// each level 1200 s to build, for the tests that upgrade it.

#include <cstdint>

#include "game/configs/database/vo/BuildCommonCfgVo.h"
#include "game/configs/database/vo/BuildUplevCfgVo.h"
#include "game/data/MyStaticData.h"

namespace citypanel {

inline void addCityHallRows(game::MyStaticData& data) {
    game::BuildCommonCfgVo hall;
    hall.type = 1;
    hall.maxlevel = 10;
    data.buildCommon.add(1, hall);
    for (uint32_t level = 1; level <= 10; ++level) {
        game::BuildUplevCfgVo row;
        row.id = 100 + level;
        row.type = 1;
        row.lev = level;
        row.buildcosttime = 1200;
        data.buildUplev.add(row.id, row);
    }
}

}  // namespace citypanel
