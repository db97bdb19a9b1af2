#pragma once

#include <cstdint>

#include "runtime/display/Sprite.h"

namespace game {

// The city's button of the stationed general. The station state lives in
// its statics, read by the station dialog, the map and the item checks: 0 no
// general on station, 1 the ordinary stationing, other values a further
// running state, each running from `startTime` to `endTime` (Unix seconds).
class StationButton : public rt::Sprite {
public:
    static inline uint32_t state = 0;
    static inline uint32_t endTime = 0;
    static inline uint32_t startTime = 0;

    // Asks for the station state (5008 action 15, no values).
    StationButton();

    // Sets the station state; it is cleared again at logout.
    static void setStation(uint32_t state, uint32_t endTime, uint32_t startTime);
    static void clearStation() { state = endTime = startTime = 0; }
};

}  // namespace game
