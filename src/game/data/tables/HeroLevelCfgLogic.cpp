/*
 * Scans the whole level table for its highest level, so the order of the rows does not matter.
 */
#include "game/data/tables/HeroLevelCfgLogic.h"

#include <algorithm>

#include "game/data/MyStaticData.h"

namespace game {

uint32_t HeroLevelCfgLogic::topLevel() {
    uint32_t highest = 0;
    if (auto data = MyStaticData::current())
        for (const auto& entry : data->herolvup) highest = std::max(highest, entry.row->level);
    return highest;
}

}  // namespace game
