/*
 * Adds rallies and stationed reinforcements on top of the map's march handling. The constructor
 * saves the handlers of the march and rally messages and puts its own in front; these answer what
 * concerns rallies and pass the rest on. The rallies themselves live in the map's list, while
 * `joined` holds their marches by rally id and `stationed` the reinforcements by city, so the
 * three must change together. A rally goes from GATHERING to MARCHING and is then removed, which
 * happens only when tick() is called.
 */
#include "peer/PeerRallies.h"

#include <algorithm>
#include <optional>

#include "peer/PeerFrames.h"
#include "peer/PeerItems.h"
#include "peer/PeerRequest.h"
#include "peer/TestPeer.h"
#include "peer/Wire.h"

namespace testpeer {

namespace {

constexpr uint16_t MARCH_OPERATE = 5207, WAR_MASS = 5214;
// 5208 list frames: begin, member, end of the stationed and of the rally lists.
constexpr uint16_t STATIONED_BEGIN = 6, STATIONED_ONE = 7, STATIONED_END = 8;
constexpr uint16_t RALLY_BEGIN = 10, RALLY_ONE = 11, RALLY_END = 12;
// 5214: a slot added, a rally gone, a rally changed (the client asks for it again).
constexpr uint16_t SLOT_ADDED = 3, RALLY_GONE = 5, RALLY_CHANGED = 6;
constexpr uint32_t WAR_ROOM = 15, EMBASSY = 16, MARKETPLACE = 10;
constexpr uint16_t SELECT_CITY = 1002;
constexpr uint32_t EMBASSY_CAPACITY_ATTRIBUTE = 20;
constexpr uint32_t CITY_OBJECT = 3;

bool hasOwner(const std::vector<PeerMarch>& marches, uint64_t owner) {
    return std::any_of(marches.begin(), marches.end(), [&](const PeerMarch& m) { return m.owner == owner; });
}

}  // namespace

// A building is added only if neither its slot nor its type is taken: a city with an embassy in
// another slot gets no second one, and an occupied slot 18 keeps what it has.
void PeerRallies::marchSideSampleCity(PeerCity& city) {
    const PeerBuilding buildings[] = {{.id = 1015, .type = WAR_ROOM, .level = 2, .index = 13},
                                      {.id = 1023, .type = EMBASSY, .level = 2, .index = 18},
                                      {.id = 1010, .type = MARKETPLACE, .level = 2, .index = 23}};
    for (const PeerBuilding& building : buildings)
        if (std::none_of(city.buildings.begin(), city.buildings.end(), [&building](const PeerBuilding& b) {
                return b.index == building.index || b.type == building.type;
            }))
            city.buildings.push_back(building);
}

PeerRallies::PeerRallies(TestPeer& peer, PeerMap& map, PeerItems& items)
    : _peer(peer), _map(map), _items(items) {
    // The old handlers have to be read before they are replaced below. They are later called
    // without a check for an empty one, so both messages need a handler before this constructor
    // runs.
    _mapMarch = peer.handler(Role::Game, MARCH_OPERATE);
    _mapRally = peer.handler(Role::Game, WAR_MASS);
    peer.setHandler(Role::Game, MARCH_OPERATE,
                    [this](PeerConnection& c, const ReceivedFrame& f) { answerMarch(c, f); });
    peer.setHandler(Role::Game, WAR_MASS,
                    [this](PeerConnection& c, const ReceivedFrame& f) { answerRally(c, f); });
    peer.setHandler(Role::Game, SELECT_CITY,
                    [this, streamCity = peer.handler(Role::Game, SELECT_CITY)](PeerConnection& c,
                                                                               const ReceivedFrame& f) {
                        if (streamCity) streamCity(c, f);
                        // A capacity of 0 means there is nothing to tell, and no attribute is
                        // sent.
                        if (c.loggedIn && embassyCapacity)
                            c.send(PeerFrames::userAttrs({{EMBASSY_CAPACITY_ATTRIBUTE, embassyCapacity}}));
                    });
}

uint32_t PeerRallies::now() const {
    return static_cast<uint32_t>(_peer.options().serverTimeMs / 1000);
}

// The id of the account's first city, or 0 without one. It also serves as the player's owner id in
// the rally and march checks.
uint32_t PeerRallies::playerCity() const {
    const auto& cities = _peer.options().account.cities;
    return cities.empty() ? 0 : cities.front().cityId;
}

// The pointer leads into the map's vector and holds only until a rally is added or removed.
PeerRally* PeerRallies::rally(uint64_t id) {
    auto found =
        std::find_if(_map.rallies.begin(), _map.rallies.end(), [&](const auto& r) { return r.id == id; });
    return found == _map.rallies.end() ? nullptr : &*found;
}

// Finds the first defence rally aimed at the city, comparing the low 32 bits of the target.
PeerRally* PeerRallies::defendedBy(uint32_t city) {
    auto found = std::find_if(_map.rallies.begin(), _map.rallies.end(), [&](const auto& r) {
        return r.list == DEFENCE && static_cast<uint32_t>(r.target) == city;
    });
    return found == _map.rallies.end() ? nullptr : &*found;
}

// The map's objects must be in place before this call: the leader and the defended city are looked
// up among them, and a missing one leaves its coordinates at 0.
void PeerRallies::giveSampleAccount(uint32_t nowSeconds) {
    const uint32_t own = playerCity();
    embassyCapacity = 1000;
    // Copies: the map's list grows below.
    std::optional<PeerMapObject> leader, defended;
    for (const PeerMapObject& o : _map.objects) {
        if (o.owner == SAMPLE_LEADER) leader = o;
        if (o.owner == SAMPLE_DEFENDED) defended = o;
    }
    // The enemy the alliance rallies against, and the one rallying against Dalla, on the map too.
    PeerMapObject enemy{.id = 1000000 + uint64_t{SAMPLE_ENEMY},
                        .x = leader ? leader->x + 6 : 0,
                        .y = leader ? leader->y + 4 : 0,
                        .objType = 3,
                        .modeType = 300102,
                        .owner = SAMPLE_ENEMY,
                        .userName = "Stonebridge"};
    // The enemy is added only once, even if the map already has an object of that id.
    if (!_map.object(enemy.id)) _map.objects.push_back(enemy);
    auto march = [&](uint64_t id, uint32_t type, uint64_t owner, const char* name, uint32_t troops,
                     uint32_t lookface) {
        PeerMarch m{.id = id, .type = type, .state = 3, .troops = troops, .owner = owner, .userName = name};
        m.lookface = lookface;
        return m;
    };
    _map.rallies.push_back({.id = SAMPLE_ATTACK,
                            .leader = SAMPLE_LEADER,
                            .target = SAMPLE_ENEMY,
                            .list = ATTACK,
                            .capacity = 12000,
                            .gathered = 4200,
                            .startTime = nowSeconds - 120,
                            .endTime = nowSeconds + 1800,
                            .state = GATHERING,
                            .slots = 5,
                            .leaderName = "Brenna",
                            .targetName = "Stonebridge",
                            .leaderX = uint16_t(leader ? leader->x : 0),
                            .leaderY = uint16_t(leader ? leader->y : 0),
                            .targetX = uint16_t(enemy.x),
                            .targetY = uint16_t(enemy.y)});
    // The four marches add up to the rally's `gathered`: 2000 + 1200 + 600 + 400 = 4200. They fill
    // four of its five slots, so one player can still join.
    joined[SAMPLE_ATTACK] = {march(33001, RALLY_MARCH, SAMPLE_LEADER, "Brenna", 2000, 2),
                             march(33002, RALLY_MARCH, 8003, "Corwin", 1200, 3),
                             march(33003, RALLY_MARCH, 8005, "Edric", 600, 1),
                             march(33004, RALLY_MARCH, 8001, "Aldric", 400, 2)};
    _map.rallies.push_back({.id = SAMPLE_DEFENCE,
                            .leader = SAMPLE_ENEMY,
                            .target = SAMPLE_DEFENDED,
                            .list = DEFENCE,
                            .capacity = 5000,
                            .gathered = 800,
                            .startTime = nowSeconds - 60,
                            .endTime = nowSeconds + 2400,
                            .state = GATHERING,
                            .slots = 1,
                            .leaderName = "Stonebridge",
                            .targetName = "Dalla",
                            .leaderX = uint16_t(enemy.x),
                            .leaderY = uint16_t(enemy.y),
                            .targetX = uint16_t(defended ? defended->x : 0),
                            .targetY = uint16_t(defended ? defended->y : 0)});
    // The troops by type must match the march's total and the rally's `gathered`: 500 + 300 = 800.
    // Without the defended city on the map nothing is stationed there.
    if (defended)
        stationed[SAMPLE_DEFENDED] = {
            {march(33101, REINFORCE, 8003, "Corwin", 800, 3), {{1, 500}, {2, 300}}}};
    stationed[own] = {{march(SAMPLE_STATIONED_FIRST, REINFORCE, 8005, "Edric", 300, 2), {{1, 200}, {3, 100}}},
                      {march(SAMPLE_STATIONED_FIRST + 1, REINFORCE, 8001, "Aldric", 200, 1), {{2, 200}}}};
}

// Moves each rally on by at most one step a call. With an `endTime` of 1000 and `rallySeconds` of
// 60 it sets out at 1000 and is gone at 1060; if the clock leaps past both, the removal waits for
// the next call.
void PeerRallies::tick() {
    const uint32_t at = now();
    for (size_t i = 0; i < _map.rallies.size();) {
        PeerRally& r = _map.rallies[i];
        if (r.state == GATHERING && r.endTime <= at) {
            r.state = MARCHING;
            _peer.sendTo(Role::Game, PeerMap::rallyFrame(RALLY_CHANGED, 0, 0, r.id, {}));
        } else if (r.state == MARCHING && r.endTime + rallySeconds <= at) {
            // The id is copied because `r` refers to the erased element's place afterwards. The
            // `continue` keeps `i`, since the next rally has moved into that place.
            const uint64_t id = r.id;
            joined.erase(id);
            _map.rallies.erase(_map.rallies.begin() + static_cast<std::ptrdiff_t>(i));
            _peer.sendTo(Role::Game, PeerMap::rallyFrame(RALLY_GONE, 0, 0, id, {}));
            continue;
        }
        ++i;
    }
}

// Starts a rally of the player's own and returns it, or null once the refusal has been answered.
// The checks that need no march come first, so a refused request leaves the map untouched.
PeerRally* PeerRallies::start(PeerConnection& c, const ReceivedFrame& f) {
    const PeerMarchOperation o = PeerMarchOperation::read(f);
    PeerRequest::requireLogin(c);
    auto refuse = [&](uint16_t result) -> PeerRally* {
        c.send(o.reply(result));
        return nullptr;
    };
    const uint32_t own = playerCity();
    const PeerMapObject* home = _map.object(_map.playerCity);
    const PeerMapObject* target = _map.objectAt(_map.kingdom, o.x, o.y);
    if (o.action != 1 || o.marchType != RALLY_MARCH || o.march != 0) return refuse(PeerMap::NOT_SERVED);
    if (!home || !target || target->objType != CITY_OBJECT || target->owner == own) return refuse(NO_RALLY);
    // `param` counts from 1: 1 picks the first gathering time, and anything beyond the table is
    // refused before it is used as an index below.
    if (o.param < 1 || o.param > GATHER_SECONDS.size()) return refuse(PeerMap::NOT_SERVED);
    // Only a gathering rally blocks a new one; once it marches, the player may lead another.
    if (std::any_of(_map.rallies.begin(), _map.rallies.end(),
                    [own](const PeerRally& r) { return r.leader == own && r.state == GATHERING; }))
        return refuse(LEADING);
    if (o.troopCount() == 0) return refuse(PeerMap::NO_TROOPS);
    if (o.troopCount() > STARTED_CAPACITY) return refuse(RALLY_FULL);
    // The map's handler returns nothing, so acceptance is read from the number of marches: an
    // accepted march must be appended at the end, where back() finds it.
    const size_t before = _map.marches.size();
    _mapMarch(c, f);
    if (_map.marches.size() == before) return nullptr;  // the map refused it
    const PeerMarch& first = _map.marches.back();
    const uint32_t at = now();
    const PeerRally started{.id = _nextStarted++,
                            .leader = own,
                            .target = target->owner,
                            .list = ATTACK,
                            .capacity = STARTED_CAPACITY,
                            .gathered = first.troops,
                            .startTime = at,
                            .endTime = at + GATHER_SECONDS[o.param - 1],
                            .state = GATHERING,
                            .slots = STARTED_SLOTS,
                            .kingdom = _map.kingdom,
                            .leaderName = home->userName,
                            .targetName = target->userName,
                            .leaderX = uint16_t(home->x),
                            .leaderY = uint16_t(home->y),
                            .targetX = uint16_t(target->x),
                            .targetY = uint16_t(target->y)};
    // The leader's march is stored before the rally starts, so the member list is complete from
    // the beginning. The rally is then looked up again because `started` is only a local copy.
    joined[started.id] = {first};
    _map.startRally(started);
    return rally(started.id);
}

// The begin and end frames are sent even for a city without reinforcements, which shows the client
// an empty list.
void PeerRallies::listStationed(PeerConnection& c, uint32_t city) {
    c.send(PeerMap::marchFrame(STATIONED_BEGIN, PeerMarch{}));
    for (const Stationed& s : stationed[city]) c.send(PeerMap::marchFrame(STATIONED_ONE, s.march));
    c.send(PeerMap::marchFrame(STATIONED_END, PeerMarch{}));
}

// Returns 0 if the march may join, else the result code. `found` is set either way and is null
// only with NO_RALLY, so the caller may use it after a 0.
uint16_t PeerRallies::joinRefusal(const PeerMarchOperation& o, PeerRally** found) {
    const uint32_t troops = o.troopCount();
    PeerRally* r = o.marchType == RALLY_MARCH ? rally(o.march) : defendedBy(o.idUser);
    *found = r;
    if (!r) return NO_RALLY;
    if (r->state != GATHERING) return RALLY_LEFT;
    if (troops == 0) return PeerMap::NO_TROOPS;
    // The limit is inclusive: with 4200 of 12000 gathered, 7800 more troops fit and 7801 do not.
    if (r->gathered + troops > r->capacity) return RALLY_FULL;
    if (o.marchType == RALLY_MARCH) {
        // A player joins a rally with one march at most, and a returning member is told JOINED
        // even when the slots are full, because that check comes first.
        const auto& marches = joined[r->id];
        if (hasOwner(marches, playerCity())) return JOINED;
        if (marches.size() >= r->slots) return RALLY_FULL;
        return 0;
    }
    // A defence has no slot limit here; the player is refused only if already stationed in that
    // city.
    std::vector<PeerMarch> there;
    for (const Stationed& s : stationed[o.idUser]) there.push_back(s.march);
    return hasOwner(there, playerCity()) ? JOINED : 0;
}

void PeerRallies::answerMarch(PeerConnection& c, const ReceivedFrame& f) {
    const PeerMarchOperation o = PeerMarchOperation::read(f);
    PeerRequest::requireLogin(c);
    switch (o.action) {
        case 1: {
            const bool rallyMarch = o.marchType == RALLY_MARCH;
            // A reinforcement of a city that no rally aims at is the map's plain march.
            if (!rallyMarch && !(o.marchType == REINFORCE && defendedBy(o.idUser))) break;
            PeerRally* r = nullptr;
            // The refusal is settled before the map sees the request, so no march sets out that
            // the rally can't take.
            if (const uint16_t refusal = joinRefusal(o, &r)) return c.send(o.reply(refusal));
            const size_t before = _map.marches.size();
            // `r` points into the map's rallies and is used after this call, so the map's march
            // handler must not add or remove rallies.
            _mapMarch(c, f);
            if (_map.marches.size() == before) return;  // the map refused it
            PeerMarch m = _map.marches.back();
            // `gathered` grows by the same march that is stored below, which keeps the total in
            // step with the members.
            r->gathered += m.troops;
            if (rallyMarch)
                joined[r->id].push_back(m);
            else
                stationed[o.idUser].push_back({m, o.troops});
            c.send(PeerMap::rallyFrame(RALLY_CHANGED, 0, 0, r->id, {}));
            return;
        }
        // Answers with the request itself, its troops replaced by those of the stationed march. A
        // march that isn't stationed anywhere is left to the map.
        case 5:
            for (const auto& city : stationed)
                for (const Stationed& s : city.second)
                    if (s.march.id == o.march) {
                        PeerMarchOperation answer = o;
                        answer.troops = s.troops;
                        return c.send(answer.reply(0));
                    }
            break;
        // A user id of 0 asks for the player's own city.
        case 7:
            return listStationed(c, o.idUser == 0 ? playerCity() : o.idUser);
        case 8: {
            if (!rally(o.march)) return c.send(o.reply(NO_RALLY));
            c.send(PeerMap::marchFrame(RALLY_BEGIN, PeerMarch{}));
            for (const PeerMarch& m : joined[o.march]) c.send(PeerMap::marchFrame(RALLY_ONE, m));
            c.send(PeerMap::marchFrame(RALLY_END, PeerMarch{}));
            return;
        }
        // Dismisses the reinforcements of the own city; it succeeds even when there are none.
        case 12:
            stationed[playerCity()].clear();
            return c.send(o.reply(0));
        default:
            break;
    }
    // Reached by the actions that broke out of the switch; the map reads the whole frame anew.
    _mapMarch(c, f);
}

void PeerRallies::answerRally(PeerConnection& c, const ReceivedFrame& f) {
    WireReader in(f.body());
    const uint16_t action = in.u16();
    // Only the added slot is handled here. The map gets the untouched frame, since the reader
    // works on its own position.
    if (action != SLOT_ADDED) return _mapRally(c, f);
    if (in.u8() != 0 || in.u8() != 0) throw WireError("the result and count bytes must be 0");
    for (int i = 0; i < 4; ++i)
        if (in.u32() != 0) throw WireError("the four words must be 0");
    const uint64_t id = in.u64();
    in.expectEnd();
    PeerRequest::requireLogin(c);
    PeerRally* r = rally(id);
    if (!r || r->list != ATTACK) return _mapRally(c, f);  // the map's refusal
    if (r->state != GATHERING) return c.send(PeerMap::rallyFrame(action, RALLY_LEFT, 0, id, {}));
    // The item is spent last, after the layout, the login and the rally's state have passed, so
    // none of those refusals costs the player anything.
    if (!_items.spendOrBuy(c, SLOT_ITEM, 0))
        return c.send(PeerMap::rallyFrame(action, NO_SLOT_ITEM, 0, id, {}));
    _mapRally(c, f);
}

}  // namespace testpeer
