#pragma once

#include <cstdint>

namespace game {

// One badge counter of the server.
class GameTipsVo {
public:
    uint32_t sType = 0;  // a GameTipsType
    uint32_t sCount = 0;

    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.s("sType", vo.sType).s("sCount", vo.sCount);
    }
};

}  // namespace game
