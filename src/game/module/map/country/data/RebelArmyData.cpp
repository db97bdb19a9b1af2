/*
 * Keeps one entry per nID, merging updates into the list.
 */
#include "game/module/map/country/data/RebelArmyData.h"

#include <algorithm>

namespace game {

// For a kind already held only the level is copied, even a lower one; the object first appended
// stays in the list.
void RebelArmyData::update(const std::shared_ptr<RebelArmyVo>& entry) {
    if (!entry) return;
    auto held =
        std::find_if(_list.begin(), _list.end(), [&](const auto& vo) { return vo->nID == entry->nID; });
    if (held == _list.end())
        _list.push_back(entry);
    else
        (*held)->nLev = entry->nLev;
}

uint32_t RebelArmyData::getNowLevel() const {
    uint32_t level = 0;
    for (const auto& vo : _list) level = std::max(level, vo->nLev);
    return level;
}

void RebelArmyData::dataDispose() {
    _list.clear();
    needEnergy = 0;
}

}  // namespace game
