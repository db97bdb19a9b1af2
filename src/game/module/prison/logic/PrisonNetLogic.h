#pragma once

#include <cstdint>

#include "game/net/core/UInt64.h"

namespace game {

// The prison's requests (message 5120).
class PrisonNetLogic {
public:
    // The captured generals (action 1), only when the city holds a prison.
    static void requestList();
    // A prisoner's record (action 2).
    static void UPdatePrison(const UInt64& prisonerId);
    // Releases and executes a prisoner (actions 3 and 4), from the prisoner panel.
    static void DisposePrison(const UInt64& prisonerId);
    static void KillPrison(const UInt64& prisonerId);
    // The prisoners of another player (action 5), from the map pop-up of that player's prison.
    static void updatePlayerPrison(uint32_t playerId);
};

}  // namespace game
