#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace game {
class MapBuildReceiveVo;
}  // namespace game

namespace testpeer {

class PeerConnection;
class TestPeer;
struct PeerCity;
struct ReceivedFrame;

// One object of a kingdom map with what its detail reply tells.
struct PeerMapObject {
    uint64_t id = 0;
    uint32_t kingdom = 1, x = 0, y = 0;
    // MapObjType: 1 resource, 2 monster, 3 city, 4 garrison, 5 alliance castle, 6 holy land, 7 checkpoint.
    uint32_t objType = 1;
    uint32_t modeType = 1, type = 0, lev = 1, state = 0;
    // A monster's life and full life.
    uint32_t life = 0, fullLife = 0;
    // A monster: the server second it leaves the map (0: its time is up).
    uint32_t leaveTime = 0;
    uint64_t owner = 0;
    uint32_t allianceId = 0;
    std::string userName{}, allianceAbbr{}, allianceName{};
    // A city: whether it has a market, its embassy's room and the troops there.
    bool market = false;
    uint32_t embassySize = 0, embassyUsed = 0;
    // A resource tile: the amount left.
    uint32_t amount = 0;
    // A city: the captured heroes it holds, the bounty on them, and whether its alliance admits
    // members without approval.
    uint32_t captives = 0;
    uint64_t bounty = 0;
    bool autoJoin = false;
    // The march that holds it: a garrison's, or the one gathering on a resource tile.
    uint64_t march = 0;
    // A resource tile being gathered: since when (server seconds), how fast (ten-thousandths
    // of a unit a second) and how much the march takes in all.
    uint32_t collectStart = 0, collectSpeed = 0, collectTotal = 0;
};

// One march as the server keeps it.
struct PeerMarch {
    uint64_t id = 0;
    uint32_t type = 0;
    // MarchStateType: 1 going, 2 returning, 3 gathering at its target.
    uint32_t state = 1;
    uint32_t sourceX = 0, sourceY = 0, targetX = 0, targetY = 0;
    uint32_t startTime = 0, endTime = 0;
    uint32_t troops = 0;
    uint64_t owner = 0;
    uint32_t kingdom = 1;
    uint32_t general = 0;
    // Of a checkpoint march: the stage, and the runs of a sweep (0 for one battle).
    uint32_t stage = 0;
    uint32_t runs = 0;
    std::string userName{};
    // The portrait of its owner, as the embassy shows it.
    uint32_t lookface = 0;
};

// A march request (5207) as the client writes it. Its reply repeats it with a result and, on
// success, the troops.
struct PeerMarchOperation {
    uint16_t action = 0;
    uint32_t marchType = 0, withHero = 0, idUser = 0, param = 0, param2 = 0, x = 0, y = 0;
    uint64_t march = 0, general = 0;
    std::vector<std::pair<uint32_t, uint32_t>> troops;

    // Checks the layout (throws WireError).
    static PeerMarchOperation read(const ReceivedFrame& frame);
    std::vector<uint8_t> reply(uint16_t result) const;
    uint32_t troopCount() const;
};

struct PeerRally {
    uint64_t id = 0;
    // The cities of the leader and of the target.
    uint64_t leader = 0, target = 0;
    // 1 attack (led by the player's alliance), 2 defence.
    uint32_t list = 1;
    uint32_t capacity = 0, gathered = 0, startTime = 0, endTime = 0, state = 1, slots = 1, kingdom = 1;
    std::string leaderName{}, targetName{};
    // The cells of the leader's and of the target's city.
    uint16_t leaderX = 0, leaderY = 0, targetX = 0, targetY = 0;
};

struct PeerBookmark {
    uint64_t key = 0;
    uint32_t x = 0, y = 0, kingdom = 1, type = 3;
    std::string label{};
};

struct PeerStage {
    uint32_t id = 0, fights = 0, passed = 0, award = 0;
    // The outcome a battle on it ends with (0 won, 1 lost).
    uint32_t outcome = 0;
};

struct PeerKingdom {
    uint32_t number = 0, state = 2;
    std::string king{}, alliance{};
    uint64_t points = 0;
    bool atWar = false;
    // The kingdom's entrance as the list tells it; port 0 names the peer's own entrance.
    std::string ip = "127.0.0.1";
    uint32_t port = 0;
    uint32_t created = 0;
    std::string initials{};
};

// The game server's country map, installed as handlers of a peer: objects
// per kingdom with their details, the player's marches on the server clock
// (going, arriving, gathering on a resource tile, then back, then gone; a march to a checkpoint fights its
// stage on arrival), marches heading for the player's city, rallies, bookmarks, the campaign's stages, the
// kingdoms and their war scores and the rebel levels. An area query tells what entered the area around its
// cell since the last one (5203) and what left it (5201); entering and leaving the map starts the area
// afresh, and entering tells the player's marches out on the map again (5208 action 1). Lists go out in
// begin, member and end frames (or pages with an end flag) of the configured sizes. Refused requests are
// answered with their action and one of the result codes below and change nothing; every request body is
// checked against its layout.
class PeerMap {
public:
    // Result codes of refused requests.
    static constexpr uint16_t NO_OBJECT = 2;    // no object there, or of that id
    static constexpr uint16_t NO_MARCH = 3;     // no own march of that id
    static constexpr uint16_t MARCH_LIMIT = 4;  // every march slot is out
    static constexpr uint16_t NO_TROOPS = 5;    // a march that needs troops has none
    static constexpr uint16_t NOT_OWN = 6;      // the rally is not the player's
    static constexpr uint16_t FULL = 7;         // the bookmarks are at their most
    static constexpr uint16_t NO_AWARD = 8;     // the stage is not passed, or its award taken
    static constexpr uint16_t NOT_SERVED = 11;  // an action the peer does not serve
    static constexpr uint16_t NO_MARKET = 48;   // the city has no market

    PeerMap(TestPeer& peer, uint64_t playerCity);
    PeerMap(const PeerMap&) = delete;
    PeerMap& operator=(const PeerMap&) = delete;

    // The map object of a city of the account.
    static uint64_t cityObject(const PeerCity& city);
    // The record the map's object frame (5203) carries of an object.
    static game::MapBuildReceiveVo objectRecord(const PeerMapObject& o);
    // The resource kind a resource point of that countryBuild row holds (0 for no resource point).
    static uint32_t resourceKindOf(uint32_t modeType);
    // The sample account's city ready for the map: a barracks (without one the map does not open) on slot 7,
    // and its cell (80, 350) in kingdom 1.
    static void placeSampleCity(PeerCity& city);
    // The sample world around that city: the city itself, a free farm on the next cell down to the right
    // (`SAMPLE_FARM`), a monster, the holy land, two kingdoms and a generated world around them.
    void giveSampleAccount(const PeerCity& home);
    // The sample world's objects around that city: the city itself, the free farm, the monster, the holy
    // land.
    static std::vector<PeerMapObject> sampleObjects(const PeerCity& home);
    static constexpr uint64_t SAMPLE_FARM = 2001;
    // The sample world's two kingdoms on a clock at `today` (seconds).
    static std::vector<PeerKingdom> sampleKingdoms(uint32_t today);
    // A page of the kingdom list (5230) of that action; a kingdom without a port of its own names `entrance`.
    static std::vector<uint8_t> kingdomPage(uint16_t action, uint32_t warState, uint32_t warEnd, bool last,
                                            const std::vector<PeerKingdom>& page, uint16_t entrance);

    // The player's city object and its kingdom.
    uint64_t playerCity = 0;
    uint32_t kingdom = 1;
    // Seconds a march takes per cell, and the cells around the centre an area query sends.
    uint32_t secondsPerCell = 2;
    // A march with troops is slower: one second more for every full `troopsPerSecond`
    // troops (0: troops do not slow it down).
    uint32_t troopsPerSecond = 0;
    // How long a gathering march stays on its resource tile, and how fast it gathers there
    // (ten-thousandths of a unit a second).
    uint32_t gatherSeconds = 30;
    uint32_t gatherSpeed = 15000;
    uint32_t viewRadius = 10;
    size_t maxMarches = 3;
    size_t maxBookmarks = 5;
    size_t pageSize = 2;

    std::vector<PeerMapObject> objects;
    // With a seed, every kingdom is also filled with a generated world:
    // resource tiles, monsters, cities and rebels on about one cell in
    // `worldSpacing`, the same for the same seed, never on a held object's
    // cell nor around the holy land. Its objects have ids from GENERATED_IDS.
    uint32_t worldSeed = 0;
    uint32_t worldSpacing = 9;
    static constexpr uint64_t GENERATED_IDS = 50000000;
    // Brings a march's arrival (or return) to now, for a test that keeps a march long to watch it walk.
    void hurry(uint64_t march);
    // The generated object of a cell, if any.
    std::optional<PeerMapObject> generated(uint32_t kingdom, uint32_t x, uint32_t y) const;
    std::vector<PeerMarch> marches;
    // Marches heading for the player's city, as the watchtower sees them.
    std::vector<PeerMarch> incoming;
    std::vector<PeerRally> rallies;
    std::vector<PeerBookmark> bookmarks;
    std::vector<PeerStage> stages;
    std::vector<PeerKingdom> kingdoms;
    // Ranking of the war, best first, and the player's own standing.
    std::vector<std::pair<uint32_t, uint32_t>> scores;
    uint32_t myScore = 888888;
    std::vector<std::pair<uint32_t, uint32_t>> rebelLevels;
    // The war's phase and the second it ends.
    uint32_t warState = 0, warEnd = 0;

    // The id of the next march it starts: peers that share one world number theirs apart.
    void numberMarchesFrom(uint64_t first) { _nextMarchId = first; }
    // A held object, or null.
    PeerMapObject* object(uint64_t id);
    // A held or generated object.
    std::optional<PeerMapObject> anyObject(uint64_t id) const;
    // The ids the client was last told stand around its area query.
    const std::set<uint64_t>& inView() const { return _inView; }
    PeerMapObject* objectAt(uint32_t kingdom, uint32_t x, uint32_t y);
    PeerMarch* march(uint64_t id);

    // Pushes to the latest game connection, as the server does when the map changes.
    void pushObject(uint16_t action, const PeerMapObject& object);
    // A monster's life changes (5203 action 2).
    void hurt(uint64_t id, uint32_t life);
    // An object teleports to another cell (5203 action 3).
    void teleport(uint64_t id, uint32_t x, uint32_t y);
    // An object leaves the map (5201 action 1).
    void removeObject(uint64_t id);
    // A march sets out for the player's city (5208 action 5); `state` 2 once it turns back.
    void sendIncoming(const PeerMarch& march);
    // An own march sets out, as if the player had started it elsewhere (5208 actions 3 and 1).
    void sendMarch(const PeerMarch& march);
    // A rally begins (5214 action 4).
    void startRally(const PeerRally& rally);
    // A 5208 frame of a march, and a 5214 frame of rallies.
    static std::vector<uint8_t> marchFrame(uint16_t action, const PeerMarch& march);
    static std::vector<uint8_t> rallyFrame(uint16_t action, uint16_t result, uint32_t list, uint64_t rallyId,
                                           const std::vector<PeerRally>& entries);
    // Moves every own march whose leg has ended at the server time: on
    // arrival it is put on its target (5208 action 16), then a gathering
    // march on a resource tile stays (state 3) for `gatherSeconds`, holding
    // the tile (5203 action 2) until it leaves, and every other turns back
    // (state 2); back home it leaves the map (5209).
    void finishDue();

private:
    void answerQuery(PeerConnection& c, const ReceivedFrame& f);
    void answerMarch(PeerConnection& c, const ReceivedFrame& f);
    void answerRally(PeerConnection& c, const ReceivedFrame& f);
    void answerBookmark(PeerConnection& c, const ReceivedFrame& f);
    void answerKingdoms(PeerConnection& c, const ReceivedFrame& f);
    void answerCampaign(PeerConnection& c, const ReceivedFrame& f);
    void answerScores(PeerConnection& c, const ReceivedFrame& f);
    void answerRebels(PeerConnection& c, const ReceivedFrame& f);
    void sendLatest(const std::vector<uint8_t>& bytes);
    void fight(PeerConnection& c, PeerMarch& march);
    uint32_t now() const;
    uint32_t travel(uint32_t fromX, uint32_t fromY, uint32_t toX, uint32_t toY) const;
    // The time of a march from the player's city: the distance's, and the troops'.
    uint32_t marchTime(uint32_t fromX, uint32_t fromY, uint32_t toX, uint32_t toY, uint32_t troops) const;
    const PeerMapObject* home() const;
    // The tile a gathering march holds while it stays, freed when it leaves; both told as a 5203 update.
    void holdTile(PeerConnection& c, const PeerMarch& march);
    void freeTile(PeerConnection& c, const PeerMarch& march);

    // Sends what entered the area (5203 action 1) and what left it (5201 action 1).
    void streamArea(PeerConnection& c, uint32_t group, uint32_t x, uint32_t y);

    TestPeer& _peer;
    std::set<uint64_t> _inView;
    uint64_t _nextMarchId = 9000;
    uint64_t _nextBookmarkKey = 700;
};

}  // namespace testpeer
