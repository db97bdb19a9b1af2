#pragma once

#include <cstdint>
#include <string>

namespace game {

// The tabs of the research tree.
class TechTreeType {
public:
    static constexpr uint32_t TECH_TYPE_ECONOMY = 1;
    static constexpr uint32_t TECH_TYPE_BATTLE = 2;
    static constexpr uint32_t TECH_TYPE_WALL_TRAP = 3;
    static constexpr uint32_t TECH_TYPE_HERO = 4;
    static constexpr uint32_t TECH_TYPE_RECORVER = 5;
    static constexpr uint32_t TECH_TYPE_TACTICS = 6;
    static constexpr uint32_t TECH_TYPE_TACTICS_WALL_TRAP = 7;
    static constexpr uint32_t TECH_TYPE_FORGE = 8;
    static constexpr uint32_t TECH_TYPE_MARCH = 9;

    // The name of a research (a research id, not a tab): the text of its
    // "techTreeComm" row `name`; "" for an id without a row.
    static std::string getName(uint32_t researchId);
};

}  // namespace game
