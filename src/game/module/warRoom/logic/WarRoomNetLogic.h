#pragma once

#include "game/net/core/UInt64.h"

namespace game {

// The requests of the war room (5214); every field but the action and the
// rally id goes as 0.
class WarRoomNetLogic {
public:
    // The rallies the alliance leads, and those led against it.
    static void queryAtkRally();
    static void queryDefRally();
    // One more join slot in a rally.
    static void addRallySlot(const UInt64& rallyId);
    // One rally read again.
    static void synchrOneRally(const UInt64& rallyId);
    // Cancels the player's own rally.
    static void cancleRally(const UInt64& rallyId);

private:
    static void send(uint32_t action, const UInt64& rallyId);
};

}  // namespace game
