#pragma once

#include <cstdint>

namespace game {

// The kind of an object on the country map (also the defender's kind in
// battle reports).
class MapObjType {
public:
    static constexpr uint32_t OBJ_RESOURCE = 1;
    static constexpr uint32_t OBJ_MONSTER = 2;
    static constexpr uint32_t OBJ_MAIN_BUILD = 3;
    static constexpr uint32_t OBJ_GARRISON = 4;
    static constexpr uint32_t OBJ_ALLIANCE_BUILD = 5;
    static constexpr uint32_t OBJ_HOLY_LAND = 6;
    static constexpr uint32_t OBJ_LEVELS = 7;
    static constexpr uint32_t OBJ_REBEL_ARMY = 8;
};

}  // namespace game
