#pragma once

#include <cstdint>

namespace game {

// The garrison state of the city's stationed general, read by the HUD's
// station button, the station dialog, the map and the item checks: 0 no
// general on station, 1 the ordinary stationing, other values a further
// running state, each running from `startTime` to `endTime` (Unix seconds).
// It belongs to the account and is cleared at logout.
class StationData {
public:
    static inline uint32_t state = 0;
    static inline uint32_t endTime = 0;
    static inline uint32_t startTime = 0;

    static void setStation(uint32_t state, uint32_t endTime, uint32_t startTime);
    static void clearStation() { state = endTime = startTime = 0; }
};

}  // namespace game
