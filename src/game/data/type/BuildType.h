#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The type numbers of the buildings of the home city, the panel that opens
// for each and its display name.
class BuildType {
public:
    static constexpr uint32_t FORTRESS = 1;
    static constexpr uint32_t WALL = 2;
    static constexpr uint32_t STUDY_SCHOOL = 3;
    static constexpr uint32_t BARRACKS = 4;
    static constexpr uint32_t FORGE = 5;
    static constexpr uint32_t STORAGE = 6;
    static constexpr uint32_t WATCHTOWER = 7;
    static constexpr uint32_t MANOR = 8;
    static constexpr uint32_t HOSPITAL = 9;
    static constexpr uint32_t MARCKET = 10;
    static constexpr uint32_t TRIED_CAMP = 11;
    static constexpr uint32_t ALTAR = 12;
    static constexpr uint32_t PRISON = 13;
    static constexpr uint32_t TREASURY = 14;
    static constexpr uint32_t WAR_HOUSE = 15;
    static constexpr uint32_t EMBASSY = 16;
    static constexpr uint32_t FARM = 17;
    static constexpr uint32_t WOOD_MILL = 18;
    static constexpr uint32_t STONE_MILL = 19;
    static constexpr uint32_t MINE_MILL = 20;
    static constexpr uint32_t CEMETERY = 21;
    static constexpr uint32_t GOLD_MINE = 22;
    // Free lots inside and outside the walls; they open the building choice.
    static constexpr uint32_t CITY_INSIDE_BLANK = 100;
    static constexpr uint32_t CITY_OUTSIDE_BLANK = 101;

    // The name of the panel (mediator) class that a tap on a building of the
    // type opens, as the panel switchboard knows it; none for other numbers,
    // the free lots included.
    static std::optional<std::string_view> getClass(uint32_t type);
    // The display name: the text of the type's "buildCommon" row `name`; ""
    // for a type without a row.
    static std::string getName(uint32_t type);
};

}  // namespace game
