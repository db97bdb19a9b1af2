#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace testpeer {

class PeerAlliance;
class PeerConnection;
class TestPeer;
struct ReceivedFrame;

// The game server's comment boards over the world of a PeerAlliance: the
// boards of alliances (5104), of players and the exchange with one player
// (5136), each answered one comment per frame (results 2, ..., 3; one
// comment alone 0; an empty board one frame without a comment), and the
// writing on either board and the deleting of a player comment (5105). The
// player may delete comments on the own board and those the player wrote. A
// board nobody knows is refused with PeerAlliance::NO_SUCH; every request
// body is checked against its layout.
class PeerComments {
public:
    static constexpr uint16_t ALLIANCE_QUERY_COMMENT = 5104;
    static constexpr uint16_t ALLIANCE_SEND_COMMENT = 5105;
    static constexpr uint16_t USER_COMMENT = 5136;

    // A comment on an alliance's board.
    struct AllianceComment {
        uint32_t writer = 0;
        uint16_t face = 1;
        std::string name, initials, allianceName, text;
        uint32_t time = 0;
    };
    // A comment on a player's board.
    struct PlayerComment {
        uint64_t id = 0;
        uint64_t owner = 0;  // whose board
        uint32_t writer = 0;
        std::string name, text;
        uint32_t time = 0;
    };

    PeerComments(TestPeer& peer, PeerAlliance& world);
    PeerComments(const PeerComments&) = delete;
    PeerComments& operator=(const PeerComments&) = delete;

    // The boards by alliance id; an alliance without an entry has no board.
    std::map<uint32_t, std::vector<AllianceComment>> allianceBoards;
    std::vector<PlayerComment> playerComments;
    // The players whose boards can be read and written, the player included.
    std::set<uint64_t> players;
    uint64_t nextCommentId = 9100;

    // The Wolves' board with two comments, the Ravens' empty one, and player
    // 42 (Vesna) with a comment on her board and one on the player's.
    void giveSampleAccount(uint32_t nowSeconds);

private:
    void answerAllianceBoard(PeerConnection& connection, const ReceivedFrame& frame);
    void answerWrite(PeerConnection& connection, const ReceivedFrame& frame);
    void answerPlayerBoard(PeerConnection& connection, const ReceivedFrame& frame);
    uint32_t now() const;

    TestPeer& _peer;
    PeerAlliance& _world;
};

}  // namespace testpeer
