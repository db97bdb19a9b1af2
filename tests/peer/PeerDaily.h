#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "peer/PeerAwards.h"

namespace testpeer {

class PeerConnection;
class PeerItems;
class PeerPlayerState;
class TestPeer;
struct ReceivedFrame;

// The game server's daily round, installed as handlers of a peer: the daily
// sign-in (5014) and the day's activity points (5028). A refused request is
// answered with its action and one of the result codes below and changes
// nothing.
class PeerDaily {
public:
    static constexpr uint16_t NO_SUCH = 1;        // no entry or reward of that id
    static constexpr uint16_t NOT_READY = 4;      // an entry not claimable
    static constexpr uint16_t CLAIMED = 5;        // claimed already
    static constexpr uint16_t NOT_REACHED = 6;    // too few points
    static constexpr uint16_t NOT_SUPPORTED = 9;  // an action only the server sends

    struct SignIn {
        uint16_t type = 0, state = 0;  // type 1 cycle, 2 milestone; state 2 claimable, 3 claimed
        uint32_t dayCount = 0;
    };
    struct Progress {
        uint32_t type = 0, count = 0, param = 0;
    };

    // The day's points as the sample account holds them: what it has done today and the rewards' steps.
    struct Liveness {
        uint32_t points = 0;
        uint32_t resetTime = 0;
        std::vector<uint32_t> rewardPoints;
        std::vector<Progress> progress;
    };
    // The sample account's day at `nowSeconds` (the server clock): the next reset at the next midnight.
    static Liveness sampleLiveness(uint32_t nowSeconds);
    // The 5028 answer of that action, accepted: the points, the claimed rewards, the next reset (a
    // query's only) and the progress records.
    static std::vector<uint8_t> livenessAnswer(uint16_t action, uint32_t points, uint32_t claimedRewards,
                                               uint32_t resetTime, const std::vector<Progress>& progress);

    explicit PeerDaily(TestPeer& peer);
    PeerDaily(const PeerDaily&) = delete;
    PeerDaily& operator=(const PeerDaily&) = delete;

    uint32_t totalDays = 0;
    std::vector<SignIn> signIns;
    // What a claimed entry credits, and where (items into `bag`); nothing is credited without both.
    std::function<std::vector<PeerAwards::Item>(const SignIn&)> awardOf;
    PeerPlayerState* awardsTo = nullptr;
    PeerItems* bag = nullptr;

    uint32_t points = 0;
    uint32_t claimedRewards = 0;  // bit n-1 for reward n
    uint32_t resetTime = 0;
    // The points each reward needs, reward 1 first.
    std::vector<uint32_t> rewardPoints;
    std::vector<Progress> progress;

private:
    void answerSignIn(PeerConnection& connection, const ReceivedFrame& frame);
    void answerLiveness(PeerConnection& connection, const ReceivedFrame& frame);

    TestPeer& _peer;
};

}  // namespace testpeer
