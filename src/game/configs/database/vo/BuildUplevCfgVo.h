/*
 * Holds the data of one building level, with costs, requirements and effects spread over numbered
 * members.
 */
#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "game/configs/database/DataBaseVo.h"

namespace game {

// Table "buildUplev": one level of one building type; key and `id` are `type` * 100 + `lev`.
class BuildUplevCfgVo : public DataBaseVo {
public:
    // Type 12 at level 5 gives 12 * 100 + 5 = 1205. Levels must stay below 100, since type 3 at
    // level 100 would give 400, the same as type 4 at level 0.
    uint32_t id = 0;
    uint32_t type = 0;
    uint32_t lev = 0;
    std::string icon;
    // NaN marks an offset that was not set, which keeps it apart from a real 0. It compares
    // unequal even to itself, so test it with std::isnan.
    double offsetsX = std::numeric_limits<double>::quiet_NaN();
    double offsetsY = std::numeric_limits<double>::quiet_NaN();
    uint32_t spendstone = 0;
    uint32_t spendfood = 0;
    uint32_t spendmine = 0;
    uint32_t spendwood = 0;
    uint32_t awardheroexp = 0;
    uint32_t awardscore = 0;
    uint32_t buildcosttime = 0;
    uint32_t destroycosttime = 0;
    uint32_t buildnowspend = 0;
    uint32_t prebuildtype1 = 0;
    uint32_t prebuildlev1 = 0;
    uint32_t prebuildtype2 = 0;
    uint32_t prebuildlev2 = 0;
    uint32_t prebuildtype3 = 0;
    uint32_t prebuildlev3 = 0;
    uint32_t itemtype = 0;
    uint32_t itemcount = 0;
    uint32_t effecttype1 = 0;
    uint32_t effecttype2 = 0;
    uint32_t effecttype3 = 0;
    uint32_t effecttype4 = 0;
    uint32_t effecttype5 = 0;
    uint32_t effectvalue1 = 0;
    uint32_t effectvalue2 = 0;
    uint32_t effectvalue3 = 0;
    uint32_t effectvalue4 = 0;
    uint32_t effectvalue5 = 0;
    uint32_t buildEffect = 0;

    const FieldTable& fieldTable() const override;
};

}  // namespace game
