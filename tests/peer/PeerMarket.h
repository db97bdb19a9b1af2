#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>

namespace testpeer {

class PeerConnection;
class PeerMap;
class PeerPlayerState;
class TestPeer;
struct ReceivedFrame;

// The cities of the alliance's members on the country map of a PeerMap, for
// the marketplace's and the reinforcement page's rows: each city tells
// whether it has a market (the market check, 5207 action 15) and the room in
// its embassy (action 13). A trade march (5207 action 1, type 2) carries
// resources by code (102 to 106) to a member's city with a market, at most
// what the player holds of each; the load is taken from the player's
// resources (5004 pushes) and the march leaves as the map's marches do. Its
// time query (action 6, type 2) is answered only for such a city. Refused:
// no market there (PeerMap::NO_MARKET), a load without resources
// (PeerMap::NO_TROOPS), an unknown code or more than is held
// (`NO_RESOURCES`).
class PeerMarket {
public:
    static constexpr uint16_t NO_RESOURCES = 16;
    static constexpr uint32_t TRADE = 2;

    // A member's city: its market and its embassy's room and troops there.
    struct City {
        bool market = true;
        uint32_t embassySize = 1000, embassyUsed = 0;
    };

    PeerMarket(TestPeer& peer, PeerMap& map, PeerPlayerState& playerState);
    PeerMarket(const PeerMarket&) = delete;
    PeerMarket& operator=(const PeerMarket&) = delete;

    // Puts the members' cities on the map at their positions (player id to cell), each as `cities` says
    // (a market and room for 1000 troops unless told).
    void placeMembers(const std::map<uint32_t, std::pair<uint16_t, uint16_t>>& positions,
                      const std::map<uint32_t, std::string>& names);
    std::map<uint32_t, City> cities;

private:
    using Handler = std::function<void(PeerConnection&, const ReceivedFrame&)>;
    void answerMarch(PeerConnection& c, const ReceivedFrame& f);
    uint32_t now() const;

    TestPeer& _peer;
    PeerMap& _map;
    PeerPlayerState& _playerState;
    Handler _next;
};

}  // namespace testpeer
