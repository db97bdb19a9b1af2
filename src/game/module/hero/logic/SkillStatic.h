#pragma once

#include <cstdint>

namespace game {

// The constants of the two skill trees.
class SkillStatic {
public:
    // The reset items offered by the reset prompts of the hero and the monster tree.
    static constexpr uint32_t RESET_HERO_SKILL_TYPE = 700030;
    static constexpr uint32_t RESET_MANSTER_SKILL_TYPE = 700031;
    // The skill classes (column `skilltype` of "skilltype") of the two trees.
    static constexpr uint32_t RESET_HERO_SKILL_EFFECTTYPE = 1;
    static constexpr uint32_t RESET_MANSTER_SKILL_EFFECTTYPE = 2;
};

}  // namespace game
