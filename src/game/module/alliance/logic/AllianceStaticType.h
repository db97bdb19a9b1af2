#pragma once

#include <cstdint>

namespace game {

// The alliance hub's page types; the hub menu's entry of the same number opens the same page.
struct AllianceStaticType {
    static constexpr uint32_t ALLIANCE_MEMBER = 0;
    static constexpr uint32_t ALLIANCE_SHOP = 1;
    static constexpr uint32_t ALLIANCE_REIN = 2;
    static constexpr uint32_t ALLIANCE_WAR = 3;
    static constexpr uint32_t ALLIANCE_COMMENT = 4;
    static constexpr uint32_t ALLIANCE_HELP = 5;
    static constexpr uint32_t ALLIANCE_DEATAIL = 6;
    static constexpr uint32_t ALLIANCE_RESOURCE_HELP = 7;
    static constexpr uint32_t ALLIANCE_MANAGE = 8;
    static constexpr uint32_t ALLIANCE_QUIT = 9;
    static constexpr uint32_t ALLIANCE_GIFT = 10;
};

}  // namespace game
