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
};

}  // namespace game
