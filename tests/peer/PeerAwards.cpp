#include "peer/PeerAwards.h"

#include "peer/PeerPlayerState.h"

namespace testpeer {

uint32_t PeerAwards::resourceOfItem(uint32_t itemType) {
    switch (itemType) {
        case 30001:
            return 103;  // stone
        case 30002:
            return 104;  // wood
        case 30003:
            return 106;  // ore
        case 30004:
            return 105;  // food
        case 30005:
            return 102;  // coins
        default:
            return 0;
    }
}

void PeerAwards::give(PeerPlayerState& state, PeerConnection& connection, const std::vector<Amount>& amounts,
                      uint32_t now) {
    for (const Amount& a : amounts)
        if (a.type != 0 && a.value != 0) state.gain(connection, a.type, a.value, now);
}

}  // namespace testpeer
