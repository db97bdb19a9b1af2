#pragma once

namespace testpeer {

class PeerAlliance;
class PeerRankings;

// The recruiting side of the sample world's alliance: the players the search
// finds become players the own alliance may invite (those without initials
// have no alliance), and an alliance just founded is reported to its founder
// (the 5008 push, action 8) and soon has an applicant of its own.
struct PeerAllianceRequests {
    // The id and name of the applicant a founded alliance receives.
    static constexpr unsigned APPLICANT = 70010;
    static constexpr const char* APPLICANT_NAME = "Hale";

    static void giveSampleAccount(PeerAlliance& alliance, const PeerRankings& rankings);
};

}  // namespace testpeer
