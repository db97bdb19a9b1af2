#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "peer/PeerFrames.h"

namespace testpeer {

class TestPeer;
class PeerConnection;
struct ReceivedFrame;

// The game server's answers to the player-state requests, installed as
// handlers of a peer: 5004 with action 2 is answered with `amounts`; 5007
// reads (action 1, answered with action 2) and writes (action 3, answered
// with action 4) the records the server keeps for the client; 5008 is
// answered with the values scripted for its action; and 5001 with action 1001
// is followed by the item-effect list (begin, pages of `effectsPerPage`,
// end). Every request body is checked against its layout. The system
// message keeps the answer installed before, and the effect list follows it.
class PeerPlayerState {
public:
    // The resource code of gold.
    static constexpr uint32_t GOLD = 998;

    explicit PeerPlayerState(TestPeer& peer);
    PeerPlayerState(const PeerPlayerState&) = delete;
    PeerPlayerState& operator=(const PeerPlayerState&) = delete;

    std::vector<PeerFrames::Amount> amounts;
    std::map<uint32_t, std::vector<int32_t>> records;
    std::vector<PeerFrames::Effect> effects;
    size_t effectsPerPage = 2;
    uint32_t userId = 1;
    // Run before the amounts are used or told (the server's production reckoned up to now).
    std::function<void()> beforeUse;
    // The values answered to a 5008 request, by its action; no answer without an entry.
    std::map<uint16_t, std::vector<uint32_t>> smallAnswers;

    // The amount of a resource code (998 gold), 0 without an entry.
    uint32_t amount(uint32_t type) const;
    // Takes `value` of a resource and pushes its new amount (5004 action 1)
    // stamped `now`; false, and nothing taken, when the amount is short.
    bool spend(PeerConnection& connection, uint32_t type, uint32_t value, uint32_t now);
    // Takes several resources (code, value) at once and pushes their new
    // amounts in one update; false, and nothing taken, when any is short.
    bool spend(PeerConnection& connection, const std::vector<std::pair<uint32_t, uint32_t>>& costs,
               uint32_t now);
    // Adds `value` of a resource (an entry made when there is none) and pushes its new amount.
    void gain(PeerConnection& connection, uint32_t type, uint32_t value, uint32_t now);
    // Adds several resources (code, value) at once and pushes their new amounts in one update.
    void gain(PeerConnection& connection, const std::vector<std::pair<uint32_t, uint32_t>>& gains,
              uint32_t now);

private:
    void answerResources(PeerConnection& connection, const ReceivedFrame& frame);
    void answerTmpData(PeerConnection& connection, const ReceivedFrame& frame);
    void answerSmallAction(PeerConnection& connection, const ReceivedFrame& frame);
    void streamEffects(PeerConnection& connection);
};

}  // namespace testpeer
