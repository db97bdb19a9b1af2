#pragma once

#include <cstdint>
#include <string>

#include "game/net/core/UInt64.h"

namespace game {

// One bookmark of a map cell.
struct PosCollectInfoVo {
    // Given by the server; its decimal text keys the bookmark store.
    UInt64 i64Key;
    uint32_t sPosX = 0;
    uint32_t sPosY = 0;
    uint32_t nServerGroup = 0;
    // A PosCollectType value: the list it is on.
    uint32_t nType = 0;
    // The player's name for it.
    std::string szText;

    // One bookmark as the list replies carry it and the requests send it.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.i64("i64Key", vo.i64Key).s("sPosX", vo.sPosX).s("sPosY", vo.sPosY);
        f.s("nServerGroup", vo.nServerGroup).s("nType", vo.nType).sz("szText", vo.szText, 32);
    }
};

}  // namespace game
