#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "peer/PeerRules.h"

namespace testpeer {

struct PeerCity;
class PeerBuildings;
class PeerConnection;
class PeerPlayerState;
class TestPeer;
struct ReceivedFrame;

// The game server's academy (5093 and 5094), installed as handlers of a
// peer. The query is answered with every research state and the refresh
// flag 1. Studying a tech starts its next level (one research at a time),
// taking the level's costs as `rules` configure it (the sample database's
// research levels), and pushes the new state (5093 action 2); finishing it at
// once costs `goldPerLevel` times the level and pushes it completed.
// Refusals are answered on 5094 with one of the result codes below.
// With `runJobs`, a study runs as a job (type 2, sub-type 21, target and
// data 1 the tech, data 2 the level before) of the level's configured time cut
// by the research speed bonus `speedAdd`, as the research panel promises it:
// its end pushes the level reached; a cancel the level before, with half the
// level's costs given back (the cancel dialog's "part of the resources");
// finishing it at once ends the job.
class PeerAcademy {
public:
    static constexpr uint16_t BUSY = 1;           // a research runs already
    static constexpr uint16_t NO_GOLD = 2;        // the instant price is more than the gold held
    static constexpr uint16_t NOT_SUPPORTED = 3;  // an action the peer does not serve
    static constexpr uint16_t NO_RESOURCES = 4;   // the level's costs are more than held
    static constexpr uint16_t NO_LEVEL = 5;       // the configuration has no such level of the tech
    static constexpr uint32_t ACADEMY = 3;
    static constexpr uint16_t ACADEMY_SLOT = 8;

    struct Tech {
        uint32_t level = 0;
        uint32_t status = 0;  // 0 reached, 1 under research
    };

    PeerAcademy(TestPeer& peer, PeerPlayerState& state);
    PeerAcademy(const PeerAcademy&) = delete;
    PeerAcademy& operator=(const PeerAcademy&) = delete;

    // The sample player's academy (level 3) on an inner plot, unless the city has one.
    static void academySampleCity(PeerCity& city);

    // Studies become jobs of `jobs`, which outlives this.
    void runJobs(PeerBuildings& jobs);

    // The configured levels, their costs and times.
    const PeerRules* rules = &PeerRules::sample();
    // The research speed bonus in ten-thousandths (the research panel's attribute).
    uint32_t speedAdd = 0;
    uint32_t goldPerLevel = 10;
    // Set: every study takes this many seconds a level instead of its configured time (a road that
    // needs a job of a known length).
    std::optional<uint32_t> secondsPerLevel;
    std::map<uint32_t, Tech> techs;

    // Ends the running research and pushes it (the server's end of a research job).
    void finishResearch(PeerConnection& connection);
    // Nothing studied nor under way: the states gone, and the research jobs of `jobs`.
    void clear(PeerBuildings& jobs);

private:
    void answerInfo(PeerConnection& connection, const ReceivedFrame& frame);
    void answerOperate(PeerConnection& connection, const ReceivedFrame& frame);
    uint32_t now() const;
    void push(PeerConnection& connection, uint16_t action, uint16_t flag,
              const std::map<uint32_t, Tech>& list);

    TestPeer& _peer;
    PeerPlayerState& _state;
    PeerBuildings* _jobs = nullptr;
};

}  // namespace testpeer
