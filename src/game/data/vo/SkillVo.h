#pragma once

#include <cstdint>

namespace game {

// One learned skill of the lord.
class SkillVo {
public:
    uint32_t type = 0;  // the `id` of a "skilltype" row
    uint32_t level = 0;
};

}  // namespace game
