#pragma once

#include <cstdint>
#include <vector>

namespace testpeer {

class PeerConnection;
class PeerPlayerState;

// What a claim gives, as the server credits it: gold and the resources by their resource codes,
// each new amount pushed (5004) as the server does when a reward is taken.
struct PeerAwards {
    struct Amount {
        uint32_t type = 0, value = 0;  // a resource code (998 gold, 102 coins … 106 ore)
    };
    // The resource code of a resource item (30001 stone … 30005 coins), 0 for any other item.
    static uint32_t resourceOfItem(uint32_t itemType);
    static void give(PeerPlayerState& state, PeerConnection& connection, const std::vector<Amount>& amounts,
                     uint32_t now);
};

}  // namespace testpeer
