/*
 * Links two separately served sample worlds by putting a wrapper around several game handlers of
 * each peer. A wrapper typically notes some of its player's state, lets the earlier handler
 * answer, and compares again; only a change that really happened is carried to the other world, so
 * a refused request has no effect there. Starting a rally is the exception, as it goes to the
 * world's rallies directly. Sides are the indexes 0 and 1, so `1 - self` is the other player.
 * State is written before any push, because a client that is told of a change may ask for it at
 * once.
 */
#include "peer/PeerSharedAlliance.h"

#include <algorithm>
#include <utility>

#include "peer/PeerFrames.h"
#include "peer/PeerMap.h"
#include "peer/PeerPlayerState.h"
#include "peer/SampleWorld.h"
#include "peer/Wire.h"

namespace testpeer {

namespace {

// Action codes have meaning only within their protocol: CREATE, APPLY and MARCH_START are all 1,
// and it is the wrapper reading the frame that tells them apart.
constexpr uint16_t CREATE = 1;
constexpr uint16_t APPLY = 1, QUIT = 2, ACCEPT = 6, ABDICATE = 11;
// The first value is the protocol that gets wrapped, the second an action inside it; MARCH_OPERATE
// and MARCH_START below pair up the same way.
constexpr uint16_t TIME_QUEUE = 5082, ASK_HELP = 7;
constexpr uint16_t HELP_ONE = 3;
constexpr uint16_t MARCH_OPERATE = 5207, MARCH_START = 1;
// The small action that reports the player's alliance and rank.
constexpr uint16_t ALLIANCE_ID_PUSH = 8;
// Badges: the own alliance's applicants, the members' open help requests.
constexpr uint16_t APPLICANTS_TIP = 102, HELP_TIP = 104, RALLY_TIP = 105;
constexpr uint16_t RALLY_CHANGED = 6;
constexpr uint32_t RALLY_TARGET_LEVEL = 20;
// A founded alliance takes members by application.
constexpr uint16_t CLOSED = 1;
// The join list's page.
constexpr size_t FIRST_PAGE = 10;
// A help request of a building job, and the helps it needs.
constexpr uint32_t BUILDING_HELP = 1;
constexpr uint16_t HELPS_NEEDED = 5;

// The pointer leads into the world's own list, so use it before rallies are added or removed, and
// look it up again afterwards. Null means this world does not have the rally.
PeerRally* rallyOf(SampleWorld& world, uint64_t id) {
    auto& rallies = world.map.rallies;
    auto found =
        std::find_if(rallies.begin(), rallies.end(), [id](const PeerRally& r) { return r.id == id; });
    return found == rallies.end() ? nullptr : &*found;
}

// Reads with a fresh WireReader each time, so looking at the action takes nothing from the frame
// that the earlier handler then parses.
uint16_t actionOf(const ReceivedFrame& frame) {
    return WireReader(frame.body()).u16();
}

// The little-endian word of a request body at `at` (0 past its end).
uint64_t wordAt(const ReceivedFrame& frame, size_t at, size_t size) {
    const auto body = frame.body();
    uint64_t value = 0;
    // Goes from the highest byte down, so the lowest ends up last. With bytes 39 05 00 00 (hex) at
    // `at` and size 4, value runs 0, 0, 5, then 5 * 256 + 57 = 1337. Bytes past the end count as
    // zero, so a short request yields a smaller number, often 0, instead of reading outside the
    // body.
    for (size_t i = size; i-- > 0;) value = value << 8 | (at + i < body.size() ? body[at + i] : 0);
    return value;
}

}  // namespace

// Begins as a copy of the standard account, so whatever is not set here, such as the city's
// position, stays as the standard options have it. The city id must differ from the first
// account's: member rows, applications and help requests tell the two players apart by it.
PeerAccount PeerSharedAlliance::secondAccount() {
    PeerAccount account = PeerOptions::standard().account;
    account.userName = SECOND_ACCOUNT;
    account.userPass = "ally-secret";
    account.playerId = 3;
    PeerCity& city = account.cities.front();
    city.cityId = 9;
    city.cityName = "Ashcombe";
    city.heroId = 90;
    city.heroName = "Wenna";
    return account;
}

PeerSharedAlliance::PeerSharedAlliance(Side first, Side second) : _sides{first, second} {
    // Rally ids must not meet either, because _rallyKeepers is keyed by the id alone and a second
    // rally of the same number would replace the first one's keeper.
    second.world.map.numberMarchesFrom(SECOND_MARCHES);
    second.world.rallies.numberStartsFrom(SECOND_RALLIES);
    // Both sides get the same set of wrappers. The lambdas capture `self` by value, so each one
    // remembers which side it serves after the loop has ended.
    for (int self = 0; self < 2; ++self) {
        const Side& side = _sides[self];
        around(side, PeerAlliance::ALLIANCE_CREATE,
               [this, self](auto& answer, auto& c, auto& f) { onSettings(self, answer, c, f); });
        around(side, PeerAlliance::ALLIANCE_MEMBER,
               [this, self](auto& answer, auto& c, auto& f) { onMember(self, answer, c, f); });
        around(side, TIME_QUEUE, [this, self](auto& answer, auto& c, auto& f) { onJob(self, answer, c, f); });
        around(side, PeerAllianceServices::ALLIANCE_HELP,
               [this, self](auto& answer, auto& c, auto& f) { onHelp(self, answer, c, f); });
        around(side, MARCH_OPERATE,
               [this, self](auto& answer, auto& c, auto& f) { onMarch(self, answer, c, f); });
        // Both maps get the target under the same id, 1000000 + 7700002 = 8700002. The check keeps
        // a map that already has it from getting a second one.
        if (!side.world.map.object(RALLY_TARGET))
            side.world.map.objects.push_back({.id = RALLY_TARGET,
                                              .x = RALLY_TARGET_X,
                                              .y = RALLY_TARGET_Y,
                                              .objType = 3,
                                              .modeType = 300102,
                                              .lev = RALLY_TARGET_LEVEL,
                                              .owner = RALLY_TARGET_CITY,
                                              .userName = "Thornwick"});
        // A founding is reported to its founder; the other player's application comes later.
        side.world.alliance.founded = [](PeerConnection& connection) {
            connection.send(PeerFrames::smallAction(ALLIANCE_ID_PUSH, 0,
                                                    {PeerAlliance::CREATED_ALLIANCE, PeerAlliance::LEADER}));
        };
    }
}

// Fetches the current handler before replacing it; the other way round the wrapper would find
// itself and call itself without end. The handler may be empty where the peer had none for the
// protocol, which is why the wrappers test `answer` before calling it.
void PeerSharedAlliance::around(Side side, uint16_t protocol, const Around& wrapper) {
    TestPeer::Handler answer = side.peer.handler(Role::Game, protocol);
    side.peer.setHandler(Role::Game, protocol, [answer, wrapper](PeerConnection& c, const ReceivedFrame& f) {
        wrapper(answer, c, f);
    });
}

void PeerSharedAlliance::push(int side, std::vector<uint8_t> bytes) {
    _sides[side].peer.sendTo(Role::Game, std::move(bytes));
}

// Recounts both badges from the lists instead of adding to them, so it can be called after any
// change and as often as needed. The rally badge is not recounted here; showRally() raises it.
void PeerSharedAlliance::pushTips(int side) {
    SampleWorld& world = _sides[side].world;
    const uint32_t own = world.alliance.ownCity();
    auto& tips = world.economy.smallItems.tips;
    tips[APPLICANTS_TIP] = static_cast<uint16_t>(
        std::count_if(world.alliance.allianceRequests.begin(), world.alliance.allianceRequests.end(),
                      [](const PeerAlliance::Request& r) { return r.type == 1; }));
    // A player's own requests do not count, since they cannot help themselves: three requests on
    // the board, one of them their own, make a badge of 2.
    tips[HELP_TIP] = static_cast<uint16_t>(
        std::count_if(world.allianceServices.helps.begin(), world.allianceServices.helps.end(),
                      [own](const PeerAllianceServices::Help& h) { return h.user != own; }));
    // The counts are already stored at this point, so without an open connection only the push is
    // left out.
    if (auto connection = _sides[side].peer.latest(Role::Game); connection && connection->open())
        world.economy.smallItems.pushTips(*connection);
}

void PeerSharedAlliance::onSettings(int self, const TestPeer::Handler& answer, PeerConnection& c,
                                    const ReceivedFrame& frame) {
    PeerAlliance& mine = _sides[self].world.alliance;
    // Must be read before the answer, which is what changes it.
    const uint32_t before = mine.ownAlliance();
    if (answer) answer(c, frame);
    // Going from no alliance to one is the sign that the founding succeeded. A refused founding
    // still has 0 afterwards, and a player who was already a member had another value before.
    if (actionOf(frame) != CREATE || before != 0 || mine.ownAlliance() == 0) return;
    // A new alliance has no help requests yet; the other player finds it, closed, past the join list's
    // first page.
    _sides[self].world.allianceServices.helps.clear();
    SampleWorld& other = _sides[1 - self].world;
    PeerAlliances::Alliance listed;
    listed.id = mine.ownAlliance();
    listed.members = 1;
    listed.recruit = CLOSED;
    listed.initials = mine.initials;
    listed.name = mine.name;
    listed.leader = mine.ownName();
    listed.icon = static_cast<uint16_t>(mine.icon);
    auto& list = other.economy.alliances.alliances;
    // The position is capped by the list's length: with 25 entries the new one goes to index 10,
    // the eleventh place, and with only 4 it is appended at index 4.
    list.insert(list.begin() + std::ptrdiff_t(std::min(list.size(), FIRST_PAGE)), listed);
    other.alliance.alliances[listed.id] = false;
}

void PeerSharedAlliance::onMember(int self, const TestPeer::Handler& answer, PeerConnection& c,
                                  const ReceivedFrame& frame) {
    PeerAlliance& mine = _sides[self].world.alliance;
    PeerAlliance& theirs = _sides[1 - self].world.alliance;
    const uint16_t action = actionOf(frame);
    // What the id names depends on the action: an alliance for APPLY, the other player's city for
    // ACCEPT and ABDICATE. QUIT does not use it.
    const auto id = static_cast<uint32_t>(wordAt(frame, 4, 4));
    const uint32_t allianceBefore = mine.ownAlliance();
    // Remembered so that repeating an application does not file it with the founder a second time.
    const bool applied = mine.applications.count(id) > 0;
    const uint32_t rankBefore = mine.rank;
    if (answer) answer(c, frame);
    const uint32_t alliance = mine.ownAlliance();
    const int other = 1 - self;
    switch (action) {
        case APPLY:
            // Filed with the alliance's founder, whose applicants' badge shows it.
            if (applied || !mine.applications.count(id) || theirs.ownAlliance() != id) return;
            theirs.allianceRequests.push_back(
                {mine.ownCity(), 1, 1, 0, 0, 0, mine.ownName(), std::string(), std::string()});
            // The applicant's own record of the same application. The member rows leave out the
            // world's own player, as admit() fills them, so one is added: a founder with no rows
            // yet shows as 1 member.
            mine.userRequests.push_back({id, static_cast<uint16_t>(theirs.icon), 1,
                                         static_cast<uint32_t>(theirs.members.size() + 1), 0, 0,
                                         theirs.ownName(), std::string(), theirs.name});
            return pushTips(other);
        case ACCEPT:
            // Sample applicants are accepted by the earlier handler alone. The other player is
            // admitted only if the answer really made a member row for them and they have not
            // joined an alliance in the meantime.
            if (id != theirs.ownCity() || !mine.member(id) || theirs.ownAlliance() != 0) return;
            admit(self, other);
            return pushTips(self);
        // The handover is recorded twice in the other world: as that player's own rank, and in the
        // row by which they see the former leader. A rank unchanged after the answer means the
        // handover did not take place.
        case ABDICATE: {
            PeerAlliance::Member* row = theirs.member(mine.ownCity());
            if (id != theirs.ownCity() || rankBefore != PeerAlliance::LEADER || mine.rank == rankBefore ||
                !row)
                return;
            theirs.rank = PeerAlliance::LEADER;
            row->rank = mine.rank;
            return push(other, PeerFrames::smallAction(ALLIANCE_ID_PUSH, 0, {alliance, theirs.rank}));
        }
        case QUIT:
            // Only a real departure, from an alliance to none, passes. The erase below removes
            // nothing if the other player has no row for the leaver.
            if (allianceBefore == 0 || alliance != 0) return;
            theirs.members.erase(
                std::remove_if(theirs.members.begin(), theirs.members.end(),
                               [&mine](const PeerAlliance::Member& m) { return m.id == mine.ownCity(); }),
                theirs.members.end());
            _sides[self].world.allianceServices.helps.clear();
            // The leaver is told it has no alliance, as the founder was told of its new one.
            return push(self, PeerFrames::smallAction(ALLIANCE_ID_PUSH, 0, {0, 0}));
        default:
            return;
    }
}

// Rewrites the joiner's world from the host's. Call it only after the host has accepted, as it
// checks nothing itself.
void PeerSharedAlliance::admit(int self, int other) {
    SampleWorld& host = _sides[self].world;
    SampleWorld& joiner = _sides[other].world;
    PeerAlliance& mine = host.alliance;
    PeerAlliance& theirs = joiner.alliance;
    PeerCity& city = _sides[other].peer.options().account.cities.front();
    // Membership is kept in the city of the peer's account options, so these fields are what make
    // the joiner a member; the rest is what their world shows of the alliance.
    city.allianceId = mine.ownAlliance();
    city.allianceInitials = mine.initials;
    city.allianceName = mine.name;
    theirs.rank = 1;
    theirs.initials = mine.initials, theirs.name = mine.name, theirs.icon = mine.icon;
    theirs.headline = mine.headline, theirs.announcement = mine.announcement;
    // The rows are replaced, not extended: the accepting player becomes the one member the joiner
    // sees, with their current rank.
    theirs.members = {{mine.ownCity(), mine.rank, 0, mine.ownName()}};
    theirs.applications.clear();
    theirs.userRequests.clear();
    theirs.allianceRequests.clear();
    theirs.wishes.clear();
    joiner.allianceServices.helps.clear();
    placeCities();
    auto connection = _sides[other].peer.latest(Role::Game);
    // The membership stands even if the joiner is not connected; only the messages below are
    // skipped.
    if (!connection || !connection->open()) return;
    connection->send(PeerFrames::smallAction(ALLIANCE_ID_PUSH, 0, {city.allianceId, theirs.rank}));
    // Runs after the alliance push, so the client has been sent its alliance id before anything
    // the hook sends.
    if (theirs.admitted) theirs.admitted(*connection);
}

void PeerSharedAlliance::onJob(int self, const TestPeer::Handler& answer, PeerConnection& c,
                               const ReceivedFrame& frame) {
    SampleWorld& mine = _sides[self].world;
    const uint64_t id = wordAt(frame, 20, 8);
    // Searches anew on each call, because the answer may change the queue list and a pointer taken
    // before it could then be invalid.
    auto job = [&]() -> const PeerFrames::Queue* {
        auto it = std::find_if(mine.buildings.queues.begin(), mine.buildings.queues.end(),
                               [id](const PeerFrames::Queue& q) { return q.id == id; });
        return it == mine.buildings.queues.end() ? nullptr : &*it;
    };
    const bool asked = job() && job()->isUseHelp != 0;
    if (answer) answer(c, frame);
    const PeerFrames::Queue* held = job();
    // Passes on only a request that switched the job's help flag from zero to set. Asking again
    // for the same job finds the flag already set and adds no second entry to the ally's board.
    if (actionOf(frame) != ASK_HELP || asked || !held || held->isUseHelp == 0) return;
    const int other = 1 - self;
    SampleWorld& theirs = _sides[other].world;
    if (mine.alliance.ownAlliance() == 0 || theirs.alliance.ownAlliance() != mine.alliance.ownAlliance())
        return;
    const PeerBuilding* building = mine.buildings.building(held->targetId);
    PeerAllianceServices::Help help;
    // The help carries the job's own id, which is how onHelp() later finds the job to shorten in
    // the asker's world.
    help.id = held->id;
    help.user = mine.alliance.ownCity();
    help.type = BUILDING_HELP;
    help.data1 = building ? building->type : 0;
    help.data2 = held->data4;
    help.need = HELPS_NEEDED;
    help.name = mine.alliance.ownName();
    theirs.allianceServices.helps.push_back(help);
    pushTips(other);
}

void PeerSharedAlliance::onHelp(int self, const TestPeer::Handler& answer, PeerConnection& c,
                                const ReceivedFrame& frame) {
    auto& helps = _sides[self].world.allianceServices.helps;
    const int other = 1 - self;
    const uint32_t theirCity = _sides[other].world.alliance.ownCity();
    const uint64_t id = wordAt(frame, 12, 8);
    // Matches the asker's city as well as the id, so that a request by another member on this
    // board is not taken for the ally's.
    auto open = [&] {
        return std::any_of(helps.begin(), helps.end(), [&](const PeerAllianceServices::Help& h) {
            return h.id == id && h.user == theirCity;
        });
    };
    const bool wasOpen = open();
    if (answer) answer(c, frame);
    // An entry that was open before the answer and is gone after it shows that the help was given.
    // Helping twice, or with an unknown id, stops here and takes no time off.
    if (actionOf(frame) != HELP_ONE || !wasOpen || open()) return;
    _sides[other].world.buildings.allyHelps(id, HELP_SECONDS);
    pushTips(self);
}

// Works in both directions in one call: each side's city is written into the other side's world,
// so both accounts need their city set up beforehand.
void PeerSharedAlliance::placeCities() {
    for (int self = 0; self < 2; ++self) {
        const PeerCity& city = _sides[self].peer.options().account.cities.front();
        SampleWorld& theirs = _sides[1 - self].world;
        const std::pair<uint16_t, uint16_t> at{static_cast<uint16_t>(city.posX),
                                               static_cast<uint16_t>(city.posY)};
        theirs.allianceServices.positions[city.cityId] = at;
        theirs.market.placeMembers({{city.cityId, at}}, {{city.cityId, city.cityName}});
    }
}

void PeerSharedAlliance::onMarch(int self, const TestPeer::Handler& answer, PeerConnection& c,
                                 const ReceivedFrame& frame) {
    const PeerMarchOperation march = PeerMarchOperation::read(frame);
    // Rally marches take their own path, since their troops go to a rally and not to a city with a
    // load.
    if (march.action == MARCH_START && march.marchType == PeerRallies::RALLY_MARCH)
        return onRallyMarch(self, answer, c, frame, march.march);
    PeerPlayerState& mine = _sides[self].playerState;
    // A copy, not a reference: the answer lowers the amounts in place, and the load is worked out
    // from the difference.
    const std::vector<PeerFrames::Amount> before = mine.amounts;
    if (answer) answer(c, frame);
    const int other = 1 - self;
    const PeerCity& target = _sides[other].peer.options().account.cities.front();
    // The target's position is narrowed to 16 bits just as placeCities() does, so the comparison
    // uses the same coordinates the sender's map was given.
    if (march.action != MARCH_START || march.marchType != PeerMarket::TRADE ||
        march.x != uint32_t(uint16_t(target.posX)) || march.y != uint32_t(uint16_t(target.posY)))
        return;
    // What the march took from the sender reaches the member it was sent to.
    auto connection = _sides[other].peer.latest(Role::Game);
    if (!connection || !connection->open()) return;
    const auto now = static_cast<uint32_t>(_sides[other].peer.options().serverTimeMs / 1000);
    // If the sender had 5000 of a resource and 3800 are left, the receiver gains 1200. Amounts
    // that stayed equal or grew are skipped, which also keeps the unsigned subtraction from
    // wrapping.
    for (const PeerFrames::Amount& was : before) {
        const uint32_t left = mine.amount(was.type);
        if (left < was.value) _sides[other].playerState.gain(*connection, was.type, was.value - left, now);
    }
}

void PeerSharedAlliance::onRallyMarch(int self, const TestPeer::Handler& answer, PeerConnection& c,
                                      const ReceivedFrame& frame, uint64_t rally) {
    SampleWorld& mine = _sides[self].world;
    const int other = 1 - self;
    SampleWorld& theirs = _sides[other].world;
    const bool allied =
        mine.alliance.ownAlliance() != 0 && mine.alliance.ownAlliance() == theirs.alliance.ownAlliance();
    // The earlier handler is not called here: start() gets the connection and the request itself
    // and returns the rally, whose id is needed for the keeper entry.
    if (rally == 0) {
        // Led by this player: kept in this world, shown to the other member.
        const PeerRally* started = mine.rallies.start(c, frame);
        if (!started) return;
        _rallyKeepers[started->id] = self;
        if (allied) showRally(self, started->id);
        return;
    }
    const auto kept = _rallyKeepers.find(rally);
    // A rally of the player's own, or one not started through this class, concerns this world
    // alone and gets the ordinary answer.
    if (kept == _rallyKeepers.end() || kept->second != other) {
        if (answer) answer(c, frame);
        return;
    }
    // Checked and sent off against what this player is shown, then kept with the rally.
    const size_t before = mine.rallies.joined[rally].size();
    if (answer) answer(c, frame);
    const auto& shown = mine.rallies.joined[rally];
    PeerRally* keeper = rallyOf(theirs, rally);
    // An unchanged count means the join was refused. Otherwise the new march is the last entry:
    // with 1 before and 2 after, the second one is copied to the keeper.
    if (!keeper || shown.size() == before) return;
    theirs.rallies.joined[rally].push_back(shown.back());
    // The keeper's troop total is separate from its list of marches, so both have to be updated
    // for them to agree.
    keeper->gathered += shown.back().troops;
    push(other, PeerMap::rallyFrame(RALLY_CHANGED, 0, 0, rally, {}));
}

void PeerSharedAlliance::showRally(int keeper, uint64_t id) {
    SampleWorld& kept = _sides[keeper].world;
    SampleWorld& shown = _sides[1 - keeper].world;
    const PeerRally* rally = rallyOf(kept, id);
    if (!rally) return;
    // An existing copy is overwritten in place, so showing the same rally again refreshes it
    // instead of listing it twice.
    if (PeerRally* copy = rallyOf(shown, id))
        *copy = *rally;
    else
        shown.map.rallies.push_back(*rally);
    shown.rallies.joined[id] = kept.rallies.joined[id];
    // Has to come before pushTips(), which sends this count but does not work it out.
    ++shown.economy.smallItems.tips[RALLY_TIP];
    pushTips(1 - keeper);
}

}  // namespace testpeer
