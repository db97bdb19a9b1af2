#pragma once

#include <cstdint>
#include <string>

#include "game/net/core/UInt64.h"

namespace game {

// One application or invitation: a player's on the alliance side, an
// alliance's on the player side.
class AllianceRequestListVo {
public:
    static constexpr uint32_t APPLICATION = 1;
    static constexpr uint32_t INVITATION = 2;

    uint32_t idUser = 0;     // a player, or on the player side an alliance
    uint32_t sLookFace = 0;  // the player's portrait, or the alliance's emblem
    uint32_t sRequestType = 0;
    uint32_t nMemberCount = 0;
    UInt64 i64FightingCapacity;
    UInt64 i64KillNumbers;
    std::string szName;
    std::string szSignature;
    std::string szAllianceName;

    // The entry as the request lists (5111) carry it.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.n("idUser", vo.idUser).s("sLookFace", vo.sLookFace).s("sRequestType", vo.sRequestType);
        f.n("nMemberCount", vo.nMemberCount).i64("i64FightingCapacity", vo.i64FightingCapacity);
        f.i64("i64KillNumbers", vo.i64KillNumbers).sz("szName", vo.szName, 32);
        f.sz("szSignature", vo.szSignature, 64).sz("szAllianceName", vo.szAllianceName, 32);
    }
};

}  // namespace game
