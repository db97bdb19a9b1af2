/*
 * Finds slots by linear search and returns pointers into `buildData`, which resizing that vector
 * may invalidate.
 */
#include "game/data/vo/CityDataFull.h"

namespace game {

BuildDataVo* CityDataFull::getBuildByIndex(uint32_t index) {
    for (auto& slot : buildData)
        if (slot.index == index) return &slot;
    return nullptr;
}

BuildDataVo* CityDataFull::getBuildById(const UInt64& id) {
    // Empty slots share id zero, so the first would match.
    if (id.value() == 0) return nullptr;
    for (auto& slot : buildData)
        if (slot.id == id) return &slot;
    return nullptr;
}

}  // namespace game
