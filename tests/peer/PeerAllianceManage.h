#pragma once

namespace testpeer {

class PeerAlliance;
class TestPeer;

// The management side of the own alliance: the description (5100 action 4,
// from rank 4) and recruiting (action 5, the leader) changed and answered
// with the settings, and a rename to another alliance's name or initials
// refused (action 10, NAME_TAKEN); every other settings action goes on to
// the alliance's own handler. And, for the transfer page, a roster of every rank below the
// leader in a reply order that is not the order of ranks, two of them
// sharing a rank.
struct PeerAllianceManage {
    static constexpr unsigned OWN_ALLIANCE = 40;
    static constexpr unsigned ANNOUNCE_SET = 4, RECRUIT_SET = 5, RENAME = 10;
    static constexpr unsigned NAME_TAKEN = 6;
    // Another alliance's name and initials, which a rename may not take.
    static constexpr const char* TAKEN_NAME = "\u6e21\u9e26\u8054\u76df";
    static constexpr const char* TAKEN_INITIALS = "\u9e26";

    // Installs the settings handler over the alliance's own; call after the alliance is made.
    static void serveSettings(TestPeer& peer, PeerAlliance& alliance);
    // The player leads alliance 40 with that roster.
    static void leadWithRoster(TestPeer& peer, PeerAlliance& alliance);
};

}  // namespace testpeer
