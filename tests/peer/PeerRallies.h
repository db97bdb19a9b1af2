#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "peer/PeerMap.h"

namespace testpeer {

class PeerConnection;
class PeerItems;
class TestPeer;
struct PeerCity;
struct ReceivedFrame;

// The alliance's rallies and the reinforcements stationed in cities, over the
// country map of a PeerMap, whose answers it extends:
// - 5207 action 8 lists the marches that joined a rally (5208 actions 10, 11,
//   12) and action 7 those stationed in a city (6, 7, 8: user 0 the player's
//   own, else the city of that id); action 5 tells a stationed march's troops;
//   action 12 sends every reinforcement of the player's city home.
// - A rally march (5207 action 1, type 7, the rally in the march field) and a
//   reinforcement of a rally's target (type 6, the target in the user field)
//   are checked against the rally (known, still gathering, a free slot, room
//   for the troops, not joined before), then leave as the map's marches do;
//   the rally takes them in and tells the client to ask for it again (5214
//   action 6).
// - A slot unlock (5214 action 3) spends one `SLOT_ITEM`, from the bag or at
//   the gold shop's price.
// - The embassy's capacity follows the city's stream.
// - On the server clock (`tick`) a rally whose gathering ends sets out (state
//   2, action 6 again) and after `rallySeconds` is gone (action 5).
class PeerRallies {
public:
    // Result codes of refused requests (beside the map's).
    static constexpr uint16_t NO_RALLY = PeerMap::NO_OBJECT;
    static constexpr uint16_t RALLY_LEFT = 12;    // the rally marches already
    static constexpr uint16_t RALLY_FULL = 13;    // no free slot, or no room for the troops
    static constexpr uint16_t JOINED = 14;        // the player has a march there already
    static constexpr uint16_t NO_SLOT_ITEM = 15;  // neither the item nor the gold for it
    static constexpr uint16_t LEADING = 16;       // the player leads a gathering rally already

    static constexpr uint32_t ATTACK = 1, DEFENCE = 2;
    static constexpr uint32_t REINFORCE = 6, RALLY_MARCH = 7;
    static constexpr uint32_t GATHERING = 1, MARCHING = 2;
    static constexpr uint32_t SLOT_ITEM = 700043;
    // The sample world's rallies, and the members' cities they start from and aim at.
    static constexpr uint64_t SAMPLE_ATTACK = 31001, SAMPLE_DEFENCE = 31002;
    static constexpr uint32_t SAMPLE_LEADER = 8002, SAMPLE_DEFENDED = 8004, SAMPLE_ENEMY = 7700001;
    // The reinforcements stationed in the sample city.
    static constexpr uint64_t SAMPLE_STATIONED_FIRST = 32001;
    // A started rally: its first id, its slots and the troops it takes; the gathering times a start
    // chooses from (its parameter 1 to 5), in seconds.
    static constexpr uint64_t FIRST_STARTED = 34001;
    static constexpr uint32_t STARTED_SLOTS = 5, STARTED_CAPACITY = 12000;
    static constexpr std::array<uint32_t, 5> GATHER_SECONDS = {300, 900, 1800, 3600, 28800};

    // The sample city's march-side buildings on plots of their own: the war
    // room (plot 13), the embassy (18) and the marketplace (23).
    static void marchSideSampleCity(PeerCity& city);

    PeerRallies(TestPeer& peer, PeerMap& map, PeerItems& items);
    PeerRallies(const PeerRallies&) = delete;
    PeerRallies& operator=(const PeerRallies&) = delete;

    struct Stationed {
        PeerMarch march;
        // Army type and count.
        std::vector<std::pair<uint32_t, uint32_t>> troops;
    };
    // The marches in each rally, by rally id, the leader's first.
    std::map<uint64_t, std::vector<PeerMarch>> joined;
    // The reinforcements stationed in each city, by the low 32 bits of its id.
    std::map<uint32_t, std::vector<Stationed>> stationed;
    // How long a rally marches once it has gathered.
    uint32_t rallySeconds = 60;
    // The troops the player's embassy houses, told after the city's stream (5003, attribute 20) when not 0.
    uint32_t embassyCapacity = 0;

    // An attack rally of the alliance (its leader Brenna's city on the map, 4 of
    // 5 slots taken, room left) against an enemy city, a defence rally against
    // Dalla's city with one reinforcement there, and two reinforcements (300
    // and 200 troops) in the player's city, whose embassy houses 1000.
    void giveSampleAccount(uint32_t nowSeconds);
    // Sets out the rallies whose gathering has ended, and ends those that have marched.
    void tick();
    // Starts a rally led by the player's city from a rally march without a rally id (5207 action 1,
    // type 7, the gathering time's choice in its parameter) against the city on its target cell: the
    // march leaves as the map's do and is the rally's first; the rally is added (5214 action 4).
    // Refused (answered with the code) for no other player's city there, a choice out of range, no
    // troops, too many, or a rally the player leads already. Gives the rally, or null when refused.
    // Not served by the handlers: only a peer that lets its players lead rallies calls it.
    PeerRally* start(PeerConnection& c, const ReceivedFrame& f);
    // The id of the next rally it starts: peers that share one world number theirs apart.
    void numberStartsFrom(uint64_t first) { _nextStarted = first; }
    PeerRally* rally(uint64_t id);

private:
    using Handler = std::function<void(PeerConnection&, const ReceivedFrame&)>;
    void answerMarch(PeerConnection& c, const ReceivedFrame& f);
    void answerRally(PeerConnection& c, const ReceivedFrame& f);
    // The checks of a rally march or a reinforcement of a rally's target; 0 when it may leave.
    uint16_t joinRefusal(const PeerMarchOperation& o, PeerRally** rally);
    void listStationed(PeerConnection& c, uint32_t city);
    PeerRally* defendedBy(uint32_t city);
    uint32_t playerCity() const;
    uint32_t now() const;

    TestPeer& _peer;
    PeerMap& _map;
    PeerItems& _items;
    Handler _mapMarch, _mapRally;
    uint64_t _nextStarted = FIRST_STARTED;
};

}  // namespace testpeer
