#pragma once

#include <cstdint>
#include <string>

#include "game/net/core/UInt64.h"

namespace game {

// Another player found by a name search.
class UserNameInfo {
public:
    uint32_t idUser = 0;
    uint32_t nLookFace = 0;
    UInt64 i64FightingCapacity;
    UInt64 i64KillNumbers;
    // State towards the searching alliance; 2 = already invited.
    uint32_t nData = 0;
    std::string szAllianceInitials;
    std::string szName;
    std::string szSignature;

    // "[tag]name", or the name alone without an alliance tag.
    std::string getFullName() const {
        return szAllianceInitials.empty() ? szName : "[" + szAllianceInitials + "]" + szName;
    }

    // A player as the search by name (5084) carries it.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.n("idUser", vo.idUser)
            .n("nLookFace", vo.nLookFace)
            .i64("i64FightingCapacity", vo.i64FightingCapacity);
        f.i64("i64KillNumbers", vo.i64KillNumbers).n("nData", vo.nData);
        f.sz("szAllianceInitials", vo.szAllianceInitials, 8).sz("szName", vo.szName, 32);
        f.sz("szSignature", vo.szSignature, 64);
    }
};

}  // namespace game
