#pragma once

#include <cstdint>

namespace game {

// One troop entry of a march: troop type (or resource type of a trade) and
// count. The march operation's records and the views that list troops share it.
struct MapArmyVo {
    uint32_t type = 0;
    uint32_t num = 0;
    bool operator==(const MapArmyVo&) const = default;
};

}  // namespace game
