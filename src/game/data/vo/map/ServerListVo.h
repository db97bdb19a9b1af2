#pragma once

#include <cstdint>
#include <string>

#include "game/net/core/UInt64.h"

namespace game {

// One kingdom of the kingdom list.
struct ServerListVo {
    // The kingdom; records are matched by it.
    uint32_t nServerGroup = 0;
    // Server seconds.
    uint32_t nCreateTime = 0;
    uint32_t nState = 0;
    std::string szKingName;
    // Its governing alliance and that alliance's initials.
    std::string szAlliance;
    std::string szInitials;
    // The kingdom's game server, taken when the map switches to it.
    std::string szLoginIP;
    uint32_t nLoginPort = 0;
    // Its points in the cross-kingdom war.
    UInt64 i64Param;

    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.n("nServerGroup", vo.nServerGroup).n("nCreateTime", vo.nCreateTime).n("nState", vo.nState);
        f.sz("szKingName", vo.szKingName, 32).sz("szAlliance", vo.szAlliance, 32);
        f.sz("szInitials", vo.szInitials, 8).sz("szLoginIP", vo.szLoginIP, 16);
        f.n("nLoginPort", vo.nLoginPort).i64("i64Param", vo.i64Param);
    }
};

}  // namespace game
