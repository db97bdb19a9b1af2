#pragma once

#include "game/net/core/UInt64.h"

namespace game {

// The graveyard's requests (message 5121).
class CemeteryNetLogic {
public:
    // The fallen generals of a city (action 1), when the graveyard panel opens on the own city.
    static void requstDataList(const UInt64& cityId);
    // Revives a general (action 2); the revival prompt first locks its buttons under "revive".
    static void reviveGeneral(const UInt64& generalId);
};

}  // namespace game
