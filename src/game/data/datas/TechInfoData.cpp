/*
 * Keeps the technology list, created on first demand, and answers lookups by scanning it; an
 * absent list and an unknown id give the same result.
 */
#include "game/data/datas/TechInfoData.h"

namespace game {

TechInfoData::List& TechInfoData::createTechList() {
    if (!_techList) _techList.emplace();
    return *_techList;
}

std::shared_ptr<TechItemVo> TechInfoData::getItem(uint32_t id) const {
    if (!_techList) return nullptr;
    for (const auto& item : *_techList)
        if (item->id == id) return item;
    return nullptr;
}

uint32_t TechInfoData::getItemLevel(uint32_t id) const {
    auto item = getItem(id);
    if (!item) return 0;
    if (item->status == 0) return item->level;
    // A stored level 5 under research reports 4; the test keeps an unsigned 0 from wrapping.
    return item->level > 0 ? item->level - 1 : 0;
}

}  // namespace game
