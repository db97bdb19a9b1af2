#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace game {
class AllianceGiftReceiveVo;
}

namespace testpeer {

class PeerAlliance;
class PeerConnection;
class TestPeer;
struct ReceivedFrame;

// The game server's alliance services over the world of a PeerAlliance: the
// help board (5102: the list with the player's help points, helping one
// request or every other member's, removals pushed after a help-all), the
// gifts (5103: the list, opening, deleting an opened one, clearing, and a
// new gift pushed) and the members to send marches to (5106). Lists go out
// in frames of `perPage` (results 2, ..., 3; one frame alone 0). A player
// without an alliance is refused with PeerAlliance::NO_SUCH; every request
// body is checked against its layout.
class PeerAllianceServices {
public:
    static constexpr uint16_t ALLIANCE_HELP = 5102;
    static constexpr uint16_t ALLIANCE_GIFT = 5103;
    static constexpr uint16_t ALLIANCE_MARKETPLACE = 5106;

    // An open help request of a member (the player's own among them).
    struct Help {
        uint64_t id = 0;
        uint32_t user = 0;
        uint32_t type = 3;  // 1 building, 2 technology, 3 healing
        uint32_t data1 = 0, data2 = 0;
        uint16_t need = 5, did = 0;
        std::string name;
    };
    // A gift the player received from the alliance.
    struct Gift {
        uint32_t id = 0;
        uint32_t row = 1;    // its row of the gift table
        uint16_t state = 0;  // 0 closed, 1 opened, 2 expired
        uint32_t expires = 0, item = 0, count = 1, exp = 10;
    };

    PeerAllianceServices(TestPeer& peer, PeerAlliance& world);
    PeerAllianceServices(const PeerAllianceServices&) = delete;
    PeerAllianceServices& operator=(const PeerAllianceServices&) = delete;

    std::vector<Help> helps;
    uint32_t contribution = 0, contributionLimit = 20;
    std::vector<Gift> gifts;
    uint32_t giftExp = 0, levelExp = 1000;
    // The city positions of the members, by player id.
    std::map<uint32_t, std::pair<uint16_t, uint16_t>> positions;
    size_t perPage = 2;

    // Help requests of three members and one of the player, two gifts (one
    // opened), the members' cities.
    void giveSampleAccount(uint32_t nowSeconds);
    // Hands a new gift to the player: filed, and announced on the latest game connection.
    void pushGift(const Gift& gift);

private:
    void answerHelp(PeerConnection& connection, const ReceivedFrame& frame);
    void answerGift(PeerConnection& connection, const ReceivedFrame& frame);
    // A gift frame's body: the alliance's gift numbers, `giftId`, then the gifts shown.
    game::AllianceGiftReceiveVo giftList(uint32_t giftId, const std::vector<Gift>& shown) const;
    void answerMarket(PeerConnection& connection, const ReceivedFrame& frame);

    TestPeer& _peer;
    PeerAlliance& _world;
};

}  // namespace testpeer
