/*
 * Looks up the icon path of a job type in a table indexed by that type.
 */
#include "game/data/TimeQueueType.h"

namespace game {

std::string TimeQueueType::imgUrl(uint32_t type) {
    static constexpr uint32_t ICONS[] = {0, 11, 21, 1, 7, 23, 27, 17};
    // Keeps the index inside the table; its entry 0 is only padding.
    if (type < BUILDING || type > RECORVER) return {};
    return "timeline/" + std::to_string(ICONS[type]) + ".img";
}

}  // namespace game
