#pragma once

#include <cstdint>

namespace game {

// The skill requests.
class SkillNetLogic {
public:
    // 5096 for the own city (start-up batch).
    static void requestSkills();
    // 5097 action 1: raises the skill by a level.
    static void levelUp(uint32_t skillType);
    // 5097 actions 2 and 3, once the player confirmed the reset prompt of the hero or the monster tree.
    static void resetCommon();
    static void resetMonster();
};

}  // namespace game
