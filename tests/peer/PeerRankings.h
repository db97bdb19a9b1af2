#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "peer/Wire.h"

namespace testpeer {

class PeerConnection;
class TestPeer;
struct ReceivedFrame;

// The game server's rankings and what hangs on them, installed as handlers
// of a peer: the rankings (5124), the king's titles (5129), the leaders'
// special items (5233), the statistics of players and alliances (5083) and
// the player search by name (5084). Lists longer than a page go out in
// frames of result 2 closed by one of result 3; a list of one page has
// result 0. A refused request is answered with one of the result codes below
// (never 2 or 3, which the client reads as frames of a list).
class PeerRankings {
public:
    static constexpr uint16_t UNKNOWN = 1;     // no ranking, player or alliance of that id; an empty name
    static constexpr uint16_t NOT_KING = 4;    // only the king grants and takes titles
    static constexpr uint16_t TITLE_HELD = 5;  // the title has a holder, or the player has none
    static constexpr uint16_t NOT_SUPPORTED = 9;

    static constexpr uint32_t KING = 95;
    static constexpr uint32_t POWER = 1;  // the players' power ranking
    static constexpr uint32_t USER_OVERVIEW = 888;
    static constexpr uint32_t ALLIANCE_OVERVIEW = 999;

    struct Line {
        uint32_t target = 0;
        uint64_t value = 0;
        std::string initials, name;
    };
    struct Ranking {
        uint32_t ownPlace = 888888;
        std::vector<Line> lines;  // by place, from 1
    };
    struct Title {
        uint32_t owner = 0, lookFace = 0;
        std::string initials, name;
    };
    struct Player {
        uint32_t id = 0, lookFace = 0;
        uint64_t power = 0, kills = 0;
        uint32_t data = 0;
        std::string initials, name, signature;
    };
    struct Effect {
        uint32_t ownPlace = 0, topType = 0, itemType = 0;
        std::string holder, initials;
    };

    explicit PeerRankings(TestPeer& peer);
    PeerRankings(const PeerRankings&) = delete;
    PeerRankings& operator=(const PeerRankings&) = delete;

    size_t linesPerPage = 2;
    std::map<uint32_t, Ranking> rankings;
    std::map<uint32_t, Title> titles;  // by title id
    uint32_t effectOpenTime = 0, effectState = 1;
    std::vector<Effect> effects;
    // Statistics lines (type, value) of players and of alliances, by id.
    std::map<uint32_t, std::vector<std::pair<uint32_t, uint64_t>>> userStatistics, allianceStatistics;
    std::vector<Player> players;
    // The ids of the players each kind of search finds (0 friends, 1 mail
    // and more menu, 2 alliance invitations); a kind not listed finds all.
    std::map<uint16_t, std::vector<uint32_t>> searchRanges;

    // The whole answer, in one frame, to a player's statistics query (5083 action 1).
    // A 5129 answer or push: the two data words and the titles listed (by id), or a refusal's header.
    static std::vector<uint8_t> titlesFrame(uint16_t action, uint16_t result, uint32_t data1, uint32_t data2,
                                            const std::vector<std::pair<uint32_t, Title>>& listed);
    static std::vector<uint8_t> playerStatisticsAnswer(
        uint64_t player, const std::vector<std::pair<uint32_t, uint64_t>>& lines);

private:
    void answerRanking(PeerConnection& connection, const ReceivedFrame& frame);
    void answerTitle(PeerConnection& connection, const ReceivedFrame& frame);
    void answerEffect(PeerConnection& connection, const ReceivedFrame& frame);
    void answerStatistics(PeerConnection& connection, const ReceivedFrame& frame);
    void answerSearch(PeerConnection& connection, const ReceivedFrame& frame);
    static FrameWriter statisticsPage(uint16_t action, uint16_t result, uint64_t id,
                                      const std::vector<std::pair<uint32_t, uint64_t>>& lines);

    TestPeer& _peer;
};

}  // namespace testpeer
