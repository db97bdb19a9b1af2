#pragma once

#include <cstdint>

#include "peer/TestPeer.h"

namespace testpeer {

class PeerMap;

// The game server's teleport and holy-land state, installed on a peer with
// its map: a 5008 teleport (action 7: x, y, kingdom) moves the player's city
// to a free cell of its own kingdom, pushes the move (5203 action 3) and
// answers the new place; a taken cell or another kingdom is refused with
// result 25 and moves nothing. Other 5008 actions go to the handler
// installed before. The holy land's state goes out as 5099 action 8.
class PeerTeleport {
public:
    static constexpr uint16_t REFUSED = 25;

    PeerTeleport(TestPeer& peer, PeerMap& map);
    PeerTeleport(const PeerTeleport&) = delete;
    PeerTeleport& operator=(const PeerTeleport&) = delete;

    // Pushes the holy land's new state to the latest game connection.
    void pushHolyLandState(uint32_t state);

private:
    TestPeer& _peer;
    PeerMap& _map;
};

}  // namespace testpeer
