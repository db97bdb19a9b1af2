#pragma once

#include <cstdint>
#include <string>

namespace game {

// One alliance member that resources or troops can be sent to.
struct MarketPlaceVo {
    // The member's city id; the marketplace store's key.
    uint32_t idMember = 0;
    uint32_t sIcon = 0;
    uint32_t sRank = 0;
    uint32_t sPosX = 0;
    uint32_t sPosY = 0;
    // The kingdom the city stands in now.
    uint32_t nCurServerGroup = 0;
    std::string szName;

    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.n("idMember", vo.idMember).s("sIcon", vo.sIcon).s("sRank", vo.sRank);
        f.s("sPosX", vo.sPosX).s("sPosY", vo.sPosY).n("nCurServerGroup", vo.nCurServerGroup);
        f.sz("szName", vo.szName, 32);
    }
};

}  // namespace game
