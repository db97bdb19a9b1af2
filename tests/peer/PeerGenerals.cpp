#include "peer/PeerGenerals.h"

#include <algorithm>

#include "peer/PeerItems.h"
#include "peer/PeerPaging.h"
#include "peer/PeerPlayerState.h"
#include "peer/TestPeer.h"
#include "peer/Wire.h"

namespace testpeer {

namespace {

constexpr uint16_t QUERY = 1, COMPOSE = 2, DECOMPOSE = 3, REWARD = 5, DEFENSE = 6, ADD_EXP = 7, STAR_UP = 8;
constexpr uint16_t DEFENSE_CANCEL = 9;
constexpr uint16_t FREE = 1, STATIONED = 3, CAPTURED = 4;

struct Request {
    uint16_t action = 0;
    uint32_t type = 0;
    uint64_t general = 0, owner = 0;
    uint32_t data1 = 0;
    uint64_t item = 0;
};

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
}

void PeerGenerals::giveSampleAccount() {
    roster = {{501, 101, 3, 2, FREE, 120}, {502, 102, 1, 1, FREE, 0}, {503, 103, 1, 1, FREE, 0}};
    composable = {104};
}

uint32_t PeerGenerals::cityId() const {
    const auto& cities = _peer.options().account.cities;
    return cities.empty() ? 0 : cities.front().cityId;
}

PeerGenerals::General* PeerGenerals::find(uint64_t id) {
    auto found = std::find_if(roster.begin(), roster.end(), [&](const General& g) { return g.id == id; });
    return found == roster.end() ? nullptr : &*found;
}

std::vector<uint8_t> PeerGenerals::listFrame(uint16_t action, uint16_t result,
                                             const std::vector<General>& generals) {
    FrameWriter f(GENERALS_LIST);
    f.u16(action).u16(result).u32(0).u16(0).u16(static_cast<uint32_t>(generals.size()));
    for (const General& g : generals) f.u16(g.star).u16(g.level).u16(g.state).u16(0).u32(g.type).u64(g.id);
    return f.bytes();
}

std::vector<uint8_t> PeerGenerals::infoFrame(uint16_t action, const General& g) const {
    FrameWriter f(GENERALS_INFO);
    f.u16(action).u16(0).u32(g.type).u64(g.id).u64(cityId()).u16(g.level).u16(g.state);
    f.u32(g.exp).u32(nextExp(g.level)).u16(g.star).u16(0).u32(0).u64(0);
    return f.bytes();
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
    sendPages<General>(roster, generalsPerPage, [&](uint16_t result, const std::vector<General>& page) {
        connection.send(listFrame(QUERY, result, page));
    });
}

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
    if (!stack || count == 0 || stack->amount < count) return NO_ITEM;
    _items.take(c, *stack, count);
    general.exp += expPerItem * count;
    while (general.exp >= nextExp(general.level)) {
        general.exp -= nextExp(general.level);
        ++general.level;
    }
    return 0;
}

uint16_t PeerGenerals::starUp(PeerConnection& c, General& general) {
    if (general.star >= maxStar) return MAX_STAR;
    const uint32_t price = goldPerStar * general.star;
    const uint32_t now = static_cast<uint32_t>(_peer.options().serverTimeMs / 1000);
    if (price > _state.amount(PeerPlayerState::GOLD) || !_state.spend(c, PeerPlayerState::GOLD, price, now))
        return NO_GOLD;
    ++general.star;
    return 0;
}

void PeerGenerals::recruit(PeerConnection& connection, uint32_t type, bool tenPull) {
    if (std::any_of(roster.begin(), roster.end(), [&](const General& g) { return g.type == type; })) return;
    roster.push_back({_nextId++, type, 1, 1, FREE, 0});
    connection.send(listFrame(tenPull ? LIST_RECRUIT_TEN : LIST_RECRUIT, 0, {roster.back()}));
}

void PeerGenerals::answerInfo(PeerConnection& connection, const ReceivedFrame& frame) {
    const Request r = readRequest(frame);
    if (!connection.loggedIn) throw WireError("request before the login");
    auto refuse = [&](uint16_t result) {
        connection.send(FrameWriter(GENERALS_INFO).u16(r.action).u16(result).bytes());
    };
    if (r.action == COMPOSE) {
        const bool held =
            std::any_of(roster.begin(), roster.end(), [&](const General& g) { return g.type == r.type; });
        if (held || std::find(composable.begin(), composable.end(), r.type) == composable.end())
            return refuse(NOT_COMPOSABLE);
        roster.push_back({_nextId++, r.type, 1, 1, FREE, 0});
        connection.send(infoFrame(COMPOSE, roster.back()));
        connection.send(listFrame(LIST_ADD, 0, {roster.back()}));
        return;
    }
    const bool served =
        r.action == QUERY || r.action == DECOMPOSE || (r.action >= REWARD && r.action <= DEFENSE_CANCEL);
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
    if (r.action == REWARD) {
        connection.send(FrameWriter(GENERALS_INFO).u16(REWARD).u16(0).bytes());
        return;
    }
    connection.send(infoFrame(r.action, *general));
    if (r.action == DECOMPOSE) {
        const General gone = *general;
        roster.erase(
            std::remove_if(roster.begin(), roster.end(), [&](const General& g) { return g.id == gone.id; }),
            roster.end());
        connection.send(listFrame(LIST_DEL, 0, {gone}));
        return;
    }
    if (r.action != QUERY) changed.push_back(*general);
    if (!changed.empty()) connection.send(listFrame(LIST_UPDATE, 0, changed));
}

}  // namespace testpeer
