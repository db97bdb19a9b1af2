#pragma once

#include <cstdint>

namespace game {

// One learned skill of the lord.
class SkillVo {
public:
    uint32_t type = 0;  // the `id` of a "skilltype" row
    uint32_t level = 0;

    // An entry of the skill list (5096).
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.n("type", vo.type).n("level", vo.level);
    }
};

}  // namespace game
