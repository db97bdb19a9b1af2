#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "peer/PeerFrames.h"

namespace testpeer {

class PeerConnection;
class PeerPlayerState;
class TestPeer;
struct ReceivedFrame;

// The game server's VIP state: the VIP query (5021 action 1) answered with
// the six VIP values, any other action refused with NOT_SUPPORTED; and the
// pushes a test sends when the server would: new VIP points or end time
// (5003 attributes 29 and 28, which also change the values a later query
// answers) and the item effects (5092).
class PeerVip {
public:
    static constexpr uint16_t NOT_SUPPORTED = 5;
    static constexpr uint32_t VIP_END_TIME = 28;
    static constexpr uint32_t VIP_EXP = 29;

    PeerVip(TestPeer& peer, PeerPlayerState& state);
    PeerVip(const PeerVip&) = delete;
    PeerVip& operator=(const PeerVip&) = delete;

    // The six VIP values: end time, experience, level, days in a row, the next day's experience, one more.
    std::array<uint32_t, 6> vip{};

    // Pushes the points (attribute 29); false when no client is connected.
    bool pushPoints(uint32_t points);
    // Pushes the end time (attribute 28).
    bool pushEndTime(uint32_t endTime);
    // Pushes an item-effect message of an action (1 begin, 2 part, 3 end, 4 add, 5 delete).
    bool pushEffects(uint16_t action, const std::vector<PeerFrames::Effect>& effects);

private:
    void answerVip(PeerConnection& connection, const ReceivedFrame& frame);

    TestPeer& _peer;
    PeerPlayerState& _state;
};

}  // namespace testpeer
