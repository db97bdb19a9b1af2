#pragma once

#include <cstddef>
#include <cstdint>

namespace testpeer {

class PeerAlliance;
class PeerConnection;
class TestPeer;
struct ReceivedFrame;

// The game server's alliance lists over the world of a PeerAlliance: the
// own alliance's main page (5109) and profile (5113), its members (5110), the applications and
// invitations of both sides (5111) and the honour shop's sign-ups and
// records (5112).
// Lists go out in pages of `perPage` entries (results 2, 2, ..., 3; one page
// alone is 0). A query the world cannot answer is refused with
// PeerAlliance::NO_SUCH (the player has no alliance, or another alliance is
// asked for); every request body is checked against its layout.
class PeerAllianceLists {
public:
    static constexpr uint16_t ALLIANCE_MAIN = 5109;
    static constexpr uint16_t ALLIANCE_MEMBER_LIST = 5110;
    static constexpr uint16_t ALLIANCE_REQUEST_LIST = 5111;
    static constexpr uint16_t ALLIANCE_ITEM_SIGN = 5112;
    static constexpr uint16_t ALLIANCE_PROFILE = 5113;

    PeerAllianceLists(TestPeer& peer, PeerAlliance& world);
    PeerAllianceLists(const PeerAllianceLists&) = delete;
    PeerAllianceLists& operator=(const PeerAllianceLists&) = delete;

    size_t perPage = 2;

    // Takes 5112 back from a handler installed after these lists (the shop's stand-in).
    void answerItemSigns();

private:
    void answerMain(PeerConnection& connection, const ReceivedFrame& frame);
    void answerMembers(PeerConnection& connection, const ReceivedFrame& frame);
    void answerRequests(PeerConnection& connection, const ReceivedFrame& frame);
    void answerSignUps(PeerConnection& connection, const ReceivedFrame& frame);
    void answerProfile(PeerConnection& connection, const ReceivedFrame& frame);

    TestPeer& _peer;
    PeerAlliance& _world;
};

}  // namespace testpeer
