/*
 * Serves the generals of the test peer's game role from one in-memory roster. Requests for the
 * list, for one general and for the hold-on are decoded strictly and checked for login before they
 * touch state. A request about one general runs as a small state change on its roster entry: it is
 * answered first with that general's detail, then the changed entries are pushed as list frames.
 * Costs go through the bag of `PeerItems` and the gold of `PeerPlayerState`, whose helpers get the
 * same connection. The sample data must be loaded in order, since one loader assigns the roster
 * and the other appends to it.
 */
#include "peer/PeerGenerals.h"

#include <algorithm>

#include "game/module/general/net/GeneralsInfo.h"
#include "game/module/general/net/GeneralsList.h"
#include "game/net/core/FieldsWrite.h"
#include "peer/PeerFrames.h"
#include "peer/PeerItems.h"
#include "peer/PeerPaging.h"
#include "peer/PeerPlayerState.h"
#include "peer/TestPeer.h"
#include "peer/Wire.h"

namespace testpeer {

namespace {

// Action words of message 5138. The value 4 has no name here and is refused with NOT_SUPPORTED,
// which is why `answerInfo` tests DECOMPOSE apart from the range 5 to 9.
constexpr uint16_t QUERY = 1, COMPOSE = 2, DECOMPOSE = 3, REWARD = 5, DEFENSE = 6, ADD_EXP = 7, STAR_UP = 8;
constexpr uint16_t DEFENSE_CANCEL = 9;
// Values of `General::state`; they go out unchanged in list and detail frames.
constexpr uint16_t FREE = 1, MARCHING = 2, STATIONED = 3, CAPTURED = 4, EXECUTED = 5, ON_CAPTURE_ROAD = 6;

// The fields of a 5138 request that may be nonzero. The other words of the body are checked while
// reading and then dropped.
struct Request {
    uint16_t action = 0;
    uint32_t type = 0;
    uint64_t general = 0, owner = 0;
    uint32_t data1 = 0;
    uint64_t item = 0;
};

// Reads the body in wire order, 52 bytes in total, and throws WireError at the first word that
// breaks the layout. The reads must keep this order, because each one moves the reader on.
Request readRequest(const ReceivedFrame& frame) {
    WireReader body(frame.body());
    Request r;
    r.action = body.u16();
    if (body.u16() != 0) throw WireError("the result word must be 0");
    r.type = body.u32();
    r.general = body.u64();
    r.owner = body.u64();
    for (int i = 0; i < 2; ++i)
        if (body.u16() != 0) throw WireError("level and state must be 0");
    for (int i = 0; i < 2; ++i)
        if (body.u32() != 0) throw WireError("the experience words must be 0");
    for (int i = 0; i < 2; ++i)
        if (body.u16() != 0) throw WireError("star and count must be 0");
    r.data1 = body.u32();
    r.item = body.u64();
    body.expectEnd();
    // Each optional field belongs to certain actions, so a value sent with another action is an
    // error of the sender and not something to ignore. `general` is not restricted here;
    // `answerInfo` looks it up.
    if (r.action != COMPOSE && r.type != 0) throw WireError("only a composition names a type");
    if (r.action != QUERY && r.owner != 0) throw WireError("only a query names an owner");
    if (r.action != REWARD && r.action != ADD_EXP && r.data1 != 0)
        throw WireError("data 1 is the bounty or the count");
    if (r.action != ADD_EXP && r.item != 0) throw WireError("only experience names a bag item");
    return r;
}

}  // namespace

PeerGenerals::PeerGenerals(TestPeer& peer, PeerPlayerState& state, PeerItems& items)
    : _peer(peer), _state(state), _items(items) {
    peer.setHandler(Role::Game, GENERALS_LIST,
                    [this](PeerConnection& c, const ReceivedFrame& f) { answerList(c, f); });
    peer.setHandler(Role::Game, GENERALS_INFO,
                    [this](PeerConnection& c, const ReceivedFrame& f) { answerInfo(c, f); });
    // The small-action message is shared with other handlers, so the one installed so far is
    // fetched before it is replaced and kept by value in the lambda. Actions `answerHoldOn` does
    // not take go on to it with the whole frame; if there was none, they get no answer.
    TestPeer::Handler before = peer.handler(Role::Game, PeerFrames::SMALL_ACTION);
    peer.setHandler(Role::Game, PeerFrames::SMALL_ACTION,
                    [this, before](PeerConnection& c, const ReceivedFrame& f) {
                        if (!answerHoldOn(c, f) && before) before(c, f);
                    });
}

// Appends to roster and bag, so it has to run after `giveSampleAccount`, whose assignment would
// drop these generals. A second call would add the same ids again.
void PeerGenerals::giveEveryState() {
    const uint32_t now = static_cast<uint32_t>(_peer.options().serverTimeMs / 1000);
    const auto& cities = _peer.options().account.cities;
    const uint32_t home = cities.empty() ? 1 : cities.front().serverGroup;
    // The times are set around the peer's clock: both waits began 600 seconds ago, the first ends
    // in 3000 seconds and the second in 86400, so both are running when the client sees them.
    Captor near{"Rook", home, 12, 34, 20000, now - 600, now + 3000, now - 600, now + 86400};
    Captor far = near;
    far.name = "Vesna";
    far.kingdom = home + 1;
    roster.push_back({504, 104, 5, 1, MARCHING, 0, {}});
    roster.push_back({505, 105, 8, 2, STATIONED, 0, {}});
    roster.push_back({506, 106, 4, 1, CAPTURED, 0, near});
    roster.push_back({507, 107, 6, 1, CAPTURED, 0, far});
    roster.push_back({508, 108, 9, 3, EXECUTED, 0, {}});
    roster.push_back({509, 109, 2, 1, ON_CAPTURE_ROAD, 0, near});
    // Experience books of 50 each, and fragments of a held kind and of another.
    _items.bag.push_back({54, 521001, 5, 0, expPerItem / 2, 0});
    _items.bag.push_back({55, 520001, 12, 0, 0, 0});
    _items.bag.push_back({56, 520004, 30, 0, 0, 0});
}

// Replaces the roster. Type 104 is composable and not held yet, so composing it succeeds until
// `giveEveryState` adds a general of that type.
void PeerGenerals::giveSampleAccount() {
    roster = {{501, 101, 3, 2, FREE, 120, {}}, {502, 102, 1, 1, FREE, 0, {}}, {503, 103, 1, 1, FREE, 0, {}}};
    composable = {104};
}

uint32_t PeerGenerals::cityId() const {
    const auto& cities = _peer.options().account.cities;
    return cities.empty() ? 0 : cities.front().cityId;
}

// Returns a pointer into the roster vector, or null for an unknown id. Adding or removing a
// general can invalidate it, so it must not be kept across `recruit`, a composition or a
// decomposition.
PeerGenerals::General* PeerGenerals::find(uint64_t id) {
    auto found = std::find_if(roster.begin(), roster.end(), [&](const General& g) { return g.id == id; });
    return found == roster.end() ? nullptr : &*found;
}

std::vector<uint8_t> PeerGenerals::listFrame(uint16_t action, uint16_t result,
                                             const std::vector<General>& generals) {
    game::GeneralsListReceiveVo vo;
    // The wire entry has star before level, while `General` has level before star; both are
    // 16-bit, so a swap would compile unnoticed.
    for (const General& g : generals)
        vo.stList.push_back({g.star, g.level, g.state, 0, g.type, game::UInt64::fromValue(g.id)});
    return FrameWriter(GENERALS_LIST).u16(action).u16(result).raw(game::FieldsWrite::bytesOf(vo)).bytes();
}

std::vector<uint8_t> PeerGenerals::infoFrame(uint16_t action, const General& g) const {
    game::GeneralsInfoReceiveVo vo;
    vo.idWarrior = g.type;
    vo.i64WarriorID = game::UInt64::fromValue(g.id);
    vo.idOnwer = game::UInt64(cityId(), 0);
    vo.sLev = g.level;
    vo.sState = g.state;
    vo.nCurLevExp = g.exp;
    vo.nNextLevExp = nextExp(g.level);
    vo.sStar = g.star;
    // The captor record is sent whenever `captor` is set, whatever the state, and the count below
    // is taken from the records written, so the two cannot disagree.
    if (const auto& c = g.captor)
        vo.stCatchedInfo.push_back({900, c->kingdom, c->x, c->y, c->bounty, c->killStart, c->killEnd,
                                    c->releaseStart, c->releaseEnd, "", c->name});
    vo.sCount = static_cast<uint32_t>(vo.stCatchedInfo.size());
    return FrameWriter(GENERALS_INFO).u16(action).u16(0).raw(game::FieldsWrite::bytesOf(vo)).bytes();
}

void PeerGenerals::answerList(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader body(frame.body());
    const uint16_t action = body.u16();
    if (body.u16() != 0 || body.u32() != 0 || body.u16() != 0 || body.u16() != 0)
        throw WireError("the roster query carries only its action");
    body.expectEnd();
    if (!connection.loggedIn) throw WireError("request before the login");
    if (action != QUERY) {
        connection.send(FrameWriter(GENERALS_LIST).u16(action).u16(NOT_SUPPORTED).bytes());
        return;
    }
    // The page's result word tells the client whether more follows. With three generals and two
    // per page, the first frame carries two with result 2 and the last carries one with result 3.
    sendPages<General>(roster, generalsPerPage, [&](uint16_t result, const std::vector<General>& page) {
        connection.send(listFrame(QUERY, result, page));
    });
}

// The general must be free, so the loop cannot meet it among the stationed ones. Those it frees
// are copied into `changed` after their state is set, and `answerInfo` adds the newly stationed
// one behind them, so one update shows the whole exchange.
uint16_t PeerGenerals::station(General& general, std::vector<General>& changed) {
    if (general.state != FREE) return WRONG_STATE;
    for (General& other : roster) {
        if (other.state != STATIONED) continue;
        other.state = FREE;
        changed.push_back(other);
    }
    general.state = STATIONED;
    return 0;
}

uint16_t PeerGenerals::addExp(PeerConnection& c, General& general, uint64_t itemId, uint32_t count) {
    PeerFrames::Item* stack = _items.find(itemId);
    // All refusals come before the items are taken, so a refused request leaves bag and general as
    // they were.
    if (!stack || count == 0 || stack->amount < count) return NO_ITEM;
    _items.take(c, *stack, count);
    general.exp += expPerItem * count;
    // Exp holds the progress within the current level, so each rise deducts its cost and one gift
    // may cross several levels. At level 3 with 120 exp, five items of 100 give 620; 300 go for
    // level 4, and the remaining 320 stay below the 400 needed next.
    while (general.exp >= nextExp(general.level)) {
        general.exp -= nextExp(general.level);
        ++general.level;
    }
    return 0;
}

uint16_t PeerGenerals::starUp(PeerConnection& c, General& general) {
    if (general.star >= maxStar) return MAX_STAR;
    // The price grows with the current star: at 50 per star, going from star 2 to 3 costs 100. The
    // star is raised after the gold is spent, so a failed payment leaves it unchanged.
    const uint32_t price = goldPerStar * general.star;
    const uint32_t now = static_cast<uint32_t>(_peer.options().serverTimeMs / 1000);
    if (price > _state.amount(PeerPlayerState::GOLD) || !_state.spend(c, PeerPlayerState::GOLD, price, now))
        return NO_GOLD;
    ++general.star;
    return 0;
}

// A type already held is dropped silently, with no frame sent. New ids come from the same counter
// as compositions, so the two never share one.
void PeerGenerals::recruit(PeerConnection& connection, uint32_t type, bool tenPull) {
    if (std::any_of(roster.begin(), roster.end(), [&](const General& g) { return g.type == type; })) return;
    roster.push_back({_nextId++, type, 1, 1, FREE, 0, {}});
    connection.send(listFrame(tenPull ? LIST_RECRUIT_TEN : LIST_RECRUIT, 0, {roster.back()}));
}

void PeerGenerals::answerInfo(PeerConnection& connection, const ReceivedFrame& frame) {
    const Request r = readRequest(frame);
    if (!connection.loggedIn) throw WireError("request before the login");
    auto refuse = [&](uint16_t result) {
        connection.send(FrameWriter(GENERALS_INFO).u16(r.action).u16(result).bytes());
    };
    // Composition is handled ahead of the lookup because it names a type and no existing general.
    // The type stays in `composable`; what stops a second composition is the roster check, so
    // after a decomposition it can be composed again.
    if (r.action == COMPOSE) {
        const bool held =
            std::any_of(roster.begin(), roster.end(), [&](const General& g) { return g.type == r.type; });
        if (held || std::find(composable.begin(), composable.end(), r.type) == composable.end())
            return refuse(NOT_COMPOSABLE);
        roster.push_back({_nextId++, r.type, 1, 1, FREE, 0, {}});
        connection.send(infoFrame(COMPOSE, roster.back()));
        connection.send(listFrame(LIST_ADD, 0, {roster.back()}));
        return;
    }
    const bool served =
        r.action == QUERY || r.action == DECOMPOSE || (r.action >= REWARD && r.action <= DEFENSE_CANCEL);
    // An unsupported action is refused before the id is looked up, so it gets NOT_SUPPORTED even
    // when the general is unknown too.
    if (!served) return refuse(NOT_SUPPORTED);
    General* general = find(r.general);
    if (!general) return refuse(NO_GENERAL);
    if (r.action == QUERY && r.owner != cityId()) throw WireError("the query names another owner");
    uint16_t result = 0;
    std::vector<General> changed;
    switch (r.action) {
        case QUERY:
            break;
        case DECOMPOSE:
            result = general->state == FREE ? 0 : WRONG_STATE;
            break;
        case REWARD:
            result = general->state == CAPTURED ? 0 : WRONG_STATE;
            break;
        case DEFENSE:
            result = station(*general, changed);
            break;
        case DEFENSE_CANCEL:
            result = general->state == STATIONED ? 0 : WRONG_STATE;
            if (result == 0) general->state = FREE;
            break;
        case ADD_EXP:
            result = addExp(connection, *general, r.item, r.data1);
            break;
        case STAR_UP:
            result = starUp(connection, *general);
            break;
        default:
            break;
    }
    if (result != 0) return refuse(result);
    // A bounty is answered with action and result alone; neither the general nor the roster
    // changes, so no update follows.
    if (r.action == REWARD) {
        connection.send(FrameWriter(GENERALS_INFO).u16(REWARD).u16(0).bytes());
        return;
    }
    connection.send(infoFrame(r.action, *general));
    if (r.action == DECOMPOSE) {
        // The copy is needed: `remove_if` moves later entries over this one, so `general` no
        // longer points at the removed general when the push is built.
        const General gone = *general;
        roster.erase(
            std::remove_if(roster.begin(), roster.end(), [&](const General& g) { return g.id == gone.id; }),
            roster.end());
        connection.send(listFrame(LIST_DEL, 0, {gone}));
        return;
    }
    // A query leaves `changed` empty, and `pushChanges` then sends nothing.
    if (r.action != QUERY) changed.push_back(*general);
    pushChanges(connection, changed, r.action == ADD_EXP || r.action == STAR_UP);
}

// `rise` is set for every successful experience or star request, so experience that does not reach
// the next level also comes in two frames.
void PeerGenerals::pushChanges(PeerConnection& connection, const std::vector<General>& changed, bool rise) {
    if (changed.empty()) return;
    if (!rise) {
        connection.send(listFrame(LIST_UPDATE, 0, changed));
        return;
    }
    // A rise comes as a first frame (more follows) and a last one.
    connection.send(listFrame(LIST_UPDATE, 2, changed));
    connection.send(listFrame(LIST_UPDATE, 3, {}));
}

bool PeerGenerals::answerHoldOn(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader in(frame.body());
    const uint16_t action = in.u16();
    // Returns before the rest of the body is checked, since other small actions may carry
    // parameters that the checks below would reject.
    if (action != HOLD_ON && action != HOLD_ON_CANCEL) return false;
    if (in.u16() != 0) throw WireError("the result word must be 0");
    if (in.u32() != 0) throw WireError("the hold-on carries no parameters");
    in.expectEnd();
    if (!connection.loggedIn) throw WireError("a hold-on before the login");
    const bool stationed =
        std::any_of(roster.begin(), roster.end(), [](const General& g) { return g.state == STATIONED; });
    if (action == HOLD_ON) {
        // A hold-on needs a stationed general and none running already, so a repeated request
        // cannot move the end time.
        if (!stationed || holdState != 0) {
            connection.send(PeerFrames::smallAction(HOLD_ON, NO_HOLD_ON, {}));
            return true;
        }
        holdState = 1;
        holdStart = static_cast<uint32_t>(_peer.options().serverTimeMs / 1000);
        holdEnd = holdStart + HOLD_ON_SECONDS;
        // The end time goes first, then the start.
        connection.send(PeerFrames::smallAction(HOLD_ON, 0, {holdEnd, holdStart}));
        return true;
    }
    if (holdState == 0) {
        connection.send(PeerFrames::smallAction(HOLD_ON_CANCEL, NO_HOLD_ON, {}));
        return true;
    }
    holdState = holdStart = holdEnd = 0;
    // The answer to the cancel carries no values; the push after it brings the cleared state, with
    // its three values at zero.
    connection.send(PeerFrames::smallAction(HOLD_ON_CANCEL, 0, {}));
    connection.send(PeerFrames::smallAction(HOLD_ON_PUSH, 0, {0, 0, 0}));
    return true;
}

}  // namespace testpeer
