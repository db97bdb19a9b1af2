#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/vo/CityDataCopyVo.h"
#include "game/data/vo/CityDataFull.h"
#include "game/data/vo/PlayerVo.h"

namespace game {

// The client's image of the signed-in player and the city being played.
// Null before the first login.
class CityData {
public:
    static inline std::shared_ptr<PlayerVo> player;
    // The player's cities as the login listed them, in the order received.
    static inline std::vector<CityDataCopyVo> cityDataCopy;
    static inline std::shared_ptr<CityDataFull> cityDataFull;

    // The first listed city with that id, or null.
    static const CityDataCopyVo* getCityDataCopyForId(uint32_t cityId);
    // Applies one resource amount sent by the server (a resource code of the
    // wire) and tells the resource views.
    static void setResource(uint32_t type, uint32_t value, uint32_t time);

    static void resetForTests();
};

}  // namespace game
