#pragma once

namespace testpeer {

class PeerRankings;

// The sample alliances' statistics lines, answered by 5083 action 2.
struct PeerAllianceStatistics {
    // The Wolves hold every data line (types 1 to 10) and three top-list places, one of them
    // unranked (999999); the Ravens hold two data lines only.
    static void giveSampleAccount(PeerRankings& rankings);
};

}  // namespace testpeer
