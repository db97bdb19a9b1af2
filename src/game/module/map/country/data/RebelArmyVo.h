#pragma once

#include <cstdint>

namespace game {

// One kind of rebel army and the highest level of it the player has beaten.
struct RebelArmyVo {
    uint32_t nID = 0;
    uint32_t nLev = 0;

    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.n("nID", vo.nID).n("nLev", vo.nLev);
    }
};

}  // namespace game
