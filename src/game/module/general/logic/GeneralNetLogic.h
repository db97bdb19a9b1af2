#pragma once

#include <cstdint>

#include "game/net/core/UInt64.h"

namespace game {

// The generals' requests (messages 5138 and 5139, and the hold-on of 5008).
// Every 5138 request carries its three 64-bit fields, 0 where the action has
// no use for them; nothing is checked here, the server answers with a result.
class GeneralNetLogic {
public:
    // The generals list (5139 action 1).
    static void queryGeneralList();
    // One general's detail, of that owner (5138 action 1).
    static void queryGeneral(uint32_t ownerId, const UInt64& generalId);
    // A general of that type from its fragments (action 2).
    static void composeGeneral(uint32_t generalType);
    // Decompose, revive, station, raise the star, withdraw the station (actions 3, 4, 6, 8 and 9).
    static void decomposeGeneral(const UInt64& generalId);
    static void reviveGeneral(const UInt64& generalId);
    static void defenseGeneral(const UInt64& generalId);
    static void starLevUpGeneral(const UInt64& generalId);
    static void delGeneralList(const UInt64& generalId);
    // Pays the bounty for the captured general (action 5).
    static void rewardGeneral(const UInt64& generalId, uint32_t money);
    // Experience from `count` of the bag item `itemId` (action 7), reached
    // through the item-use panel, which locks its buttons under "use_quick".
    static void addExpGeneral(const UInt64& generalId, const UInt64& itemId, uint32_t count);
    // The stationed general's hold-on state (5008 action 15, no values), asked by every sign-in's
    // start-up batch: the state belongs to the account and is cleared at logout.
    static void queryHoldOn();
    // Starts and ends the timed hold-on of the stationed general (5008 actions 16 and 17).
    static void holdOn();
    static void cancelHoldOn();
};

}  // namespace game
