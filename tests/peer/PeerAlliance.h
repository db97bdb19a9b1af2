#pragma once

#include <cstdint>
#include <map>
#include <set>

namespace testpeer {

class PeerConnection;
class TestPeer;
struct ReceivedFrame;

// The game server's alliance membership requests that the map's city pop-ups
// start (5101): applying to, or joining, an alliance (action 1) and inviting
// a player into the own alliance (action 3). The player's alliance is that of
// the account's first city. An accepted request is answered with its fields;
// a refused one with its action and one of the result codes below, and
// changes nothing; every request body is checked against its layout.
class PeerAlliance {
public:
    static constexpr uint16_t ALLIANCE_MEMBER = 5101;

    // Result codes of refused requests.
    static constexpr uint16_t NO_SUCH = 1;        // no alliance, or no player, of that id
    static constexpr uint16_t IN_ALLIANCE = 2;    // the applicant, or the invited player, has an alliance
    static constexpr uint16_t ALREADY = 3;        // applied to that alliance, or invited that player, before
    static constexpr uint16_t NO_RIGHT = 4;       // only a member of rank 4 or more invites
    static constexpr uint16_t NOT_SUPPORTED = 9;  // an action the peer does not serve

    static constexpr uint32_t INVITE_RANK = 4;

    explicit PeerAlliance(TestPeer& peer);
    PeerAlliance(const PeerAlliance&) = delete;
    PeerAlliance& operator=(const PeerAlliance&) = delete;

    // Alliances by id, with whether each admits without approval.
    std::map<uint32_t, bool> alliances;
    // Other players by id, with their alliance (0 for none).
    std::map<uint32_t, uint32_t> players;
    // The player's rank in its alliance.
    uint32_t rank = 1;
    // What was accepted: the alliances applied to, the players invited.
    std::set<uint32_t> applications, invitations;

private:
    void answerMember(PeerConnection& connection, const ReceivedFrame& frame);
    uint32_t ownAlliance() const;

    TestPeer& _peer;
};

}  // namespace testpeer
