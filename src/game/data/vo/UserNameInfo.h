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
};

}  // namespace game
