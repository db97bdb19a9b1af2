#pragma once

namespace testpeer {

class PeerAlliance;
class TestPeer;

// The management side of an alliance the player leads: members of every
// rank below the leader, in a reply order that is not the order of ranks,
// two of them sharing a rank, so that the transfer page's order shows.
struct PeerAllianceManage {
    static constexpr unsigned OWN_ALLIANCE = 40;

    // The player leads alliance 40 with that roster.
    static void leadWithRoster(TestPeer& peer, PeerAlliance& alliance);
};

}  // namespace testpeer
