#pragma once

#include <cstdint>

namespace game {

// One technology of the academy.
class TechItemVo {
public:
    uint32_t id = 0;      // the "techTreeComm" key
    uint32_t level = 0;   // while a research runs, the level being researched
    uint32_t status = 0;  // 0 no research running

    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.n("id", vo.id).s("level", vo.level).s("status", vo.status);
    }
};

}  // namespace game
