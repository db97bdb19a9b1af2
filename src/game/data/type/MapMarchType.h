#pragma once

#include <cstdint>
#include <string>

namespace game {

// The kind of a march, with its word and icon.
class MapMarchType {
public:
    static constexpr uint32_t MARCH_TYPE_SCOUT = 1;
    static constexpr uint32_t MARCH_TYPE_TRADE = 2;
    static constexpr uint32_t MARCH_TYPE_COLLECT = 3;
    static constexpr uint32_t MARCH_TYPE_OCCUPY = 4;
    static constexpr uint32_t MARCH_TYPE_ATK_MONSTER = 5;
    static constexpr uint32_t MARCH_TYPE_REINFORCING = 6;
    static constexpr uint32_t MARCH_TYPE_RALLY = 7;
    static constexpr uint32_t MARCH_TYPE_HERO_ESCAPE = 8;
    static constexpr uint32_t MARCH_TYPE_PASS = 9;
    static constexpr uint32_t MARCH_TYPE_REBEL_ARMY = 10;

    // The kind's word from the text table; "" for a rebel-army march and
    // for kinds outside the table.
    static std::string getTypeWord(uint32_t type);
    // The kind's icon address; "" outside 1 to 10.
    static std::string getTypeUrl(uint32_t type);
};

}  // namespace game
