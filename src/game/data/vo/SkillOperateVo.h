#pragma once

#include <cstdint>

namespace game {

// The reply to a skill operation.
class SkillOperateVo {
public:
    static constexpr uint32_t LEV_UP = 1;
    static constexpr uint32_t RESET_COMMON = 2;
    static constexpr uint32_t RESET_MONSTER = 3;

    uint32_t sAction = 0;
    uint32_t sResult = 0;  // 0 success
    uint32_t sData1 = 0;   // level-up: the skill id
    uint32_t sData2 = 0;   // level-up: the new level

    // The body behind the action and result header.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.n("sData1", vo.sData1).n("sData2", vo.sData2);
    }
};

}  // namespace game
