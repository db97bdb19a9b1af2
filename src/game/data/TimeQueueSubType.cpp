/*
 * Turns a job's sub-type into the path of the icon that its group of sub-types shares.
 */
#include "game/data/TimeQueueSubType.h"

namespace game {

std::string TimeQueueSubType::imgUrl(uint32_t subType) {
    static constexpr uint32_t GROUP_FIRSTS[] = {1, 2, 3, 7, 8, 11, 17, 21, 23, 27};
    uint32_t icon = 1;
    // The list must stay ascending, since the last match wins: 13 passes 11 but not 17, giving
    // icon 11.
    for (uint32_t first : GROUP_FIRSTS)
        if (first <= subType) icon = first;
    return "timeline/" + std::to_string(icon) + ".img";
}

}  // namespace game
