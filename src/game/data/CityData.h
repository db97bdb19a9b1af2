#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/isolib/MapConfig.h"
#include "game/data/vo/CityDataCopyVo.h"
#include "game/data/vo/CityDataFull.h"
#include "game/data/vo/PlayerVo.h"
#include "game/net/core/UInt64.h"

namespace game {

// The client's image of the signed-in player and the city being played.
// Null before the first login.
class CityData {
public:
    // Replaced by a new record at every city list of a login, not cleared on logout.
    static inline std::shared_ptr<PlayerVo> player;
    // The player's cities as the login listed them, in the order received.
    static inline std::vector<CityDataCopyVo> cityDataCopy;
    // Created by the first city information and kept for the process.
    static inline std::shared_ptr<CityDataFull> cityDataFull;
    // The home city's tile map, set once the home city map has loaded.
    static inline std::shared_ptr<engine::MapConfig> cityMapConfig;
    // The building slot tapped to build on, sent with the build requests.
    static inline uint32_t currentIndex = 0;
    // The holy land (kingdom war) state.
    static inline UInt64 holyLandState;

    // The first listed city with that id, or null.
    static const CityDataCopyVo* getCityDataCopyForId(uint32_t cityId);
    // The type of the first tile of the home city map with that id, or 0.
    static uint32_t getCityMapItemType(uint32_t id);
    // Applies one resource amount sent by the server (a resource code of the
    // wire; `time` is the server's time stamp of the value) and tells the
    // resource views. A loyalty gain after the first loyalty value of the
    // record shows a gain toast.
    static void setResource(uint32_t type, uint32_t value, uint32_t time);

    static void resetForTests();
};

}  // namespace game
