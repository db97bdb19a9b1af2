#pragma once

#include <cstdint>
#include <string>

namespace game {

// The player's hero.
class HeroVo {
public:
    uint32_t lev = 0;
    // Hero state code; the hero logic groups 1 with 6, 2 with 5, 3 with 4.
    uint32_t state = 0;
    // Portrait number; 1 when the server sends 0 or one beyond the portrait list.
    uint32_t lookface = 1;
    uint32_t curLevExp = 0;
    uint32_t nextLevExp = 0;
    uint32_t commonSkillPoint = 0;
    uint32_t monsterSkillPoint = 0;
    uint32_t curPower = 0;
    uint32_t totalPower = 0;
    uint32_t recoverSpeed = 0;  // power regained per hour
    std::string heroName;       // the city's name
    // Countdowns until energy and power are full; empty when full.
    std::string heroEnergyTime;
    std::string heroPowerTime;
};

}  // namespace game
