#pragma once

#include <cstdint>

#include "game/net/core/UInt64.h"

namespace game {

// The questions about another player (message 5114); the answers arrive in
// the messages of what was asked for.
class UserProfileNetLogic {
public:
    // Action 1: the player's profile (it comes as 5115).
    static void queryMailInfo(uint32_t playerId);
    // Action 2: the player's graveyard.
    static void queryGraveyard(uint32_t playerId);
    // Action 3: the player's hero (its record and its equipment follow).
    static void queryHero(const UInt64& playerId);
};

}  // namespace game
