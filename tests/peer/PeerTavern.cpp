/*
 * Serves the recruiting screen for a peer: answer() checks the request's layout, settles which
 * kind of pull it is, takes a token, the price or the free turn, and sends one frame with the
 * screen's state and the draws. Refusals leave as a short frame before a counter moves. The public
 * fields are the live state, and frame() reads them while building, so an answer shows the counts
 * as they stand after the pull. The handler captures this object, which must therefore live as
 * long as the peer may call it.
 */
#include "peer/PeerTavern.h"

#include <algorithm>

#include "game/module/general/net/Tavern.h"
#include "game/net/core/FieldsWrite.h"
#include "peer/PeerGenerals.h"
#include "peer/PeerItems.h"
#include "peer/PeerOptions.h"
#include "peer/PeerPlayerState.h"
#include "peer/TestPeer.h"
#include "peer/Wire.h"

namespace testpeer {

namespace {

constexpr uint16_t QUERY = 1, RECRUIT = 2, RECRUIT_FREE = 3, RECRUIT_MULTI = 4, QUERY_NEW = 8;
// Actions 5, 6 and 7 less 3 give the kinds 2, 3 and 4.
constexpr uint16_t COINS_FORM = 3;  // the coins form of a pull is its gold form plus 3

}  // namespace

PeerTavern::PeerTavern(TestPeer& peer, PeerPlayerState& state, PeerItems& items, PeerGenerals& generals)
    : _peer(peer), _state(state), _items(items), _generals(generals) {
    peer.setHandler(Role::Game, TAVERN, [this](PeerConnection& c, const ReceivedFrame& f) { answer(c, f); });
}

void PeerTavern::giveSampleAccount() {
    currency = COINS;
    price1 = 100;
    price10 = 900;
    times1 = 0;
    max1 = 5;
    times10 = 0;
    max10 = 2;
    freeAt = 0;
    draws = {{300002, 0, 0, 2}, {600017, 0, 0, 1}, {800105, 0, 0, 1, 105}};
    _nextDraw = 0;
}

void PeerTavern::trainingGroundSampleCity(PeerCity& city) {
    if (std::none_of(city.buildings.begin(), city.buildings.end(),
                     [](const PeerBuilding& b) { return b.type == TRAINING_GROUND; }))
        city.buildings.push_back(
            {.id = 1016, .type = TRAINING_GROUND, .level = 1, .index = TRAINING_GROUND_SLOT});
}

uint32_t PeerTavern::now() const {
    return static_cast<uint32_t>(_peer.options().serverTimeMs / 1000);
}

std::vector<uint8_t> PeerTavern::frame(uint16_t action, const std::vector<Draw>& drawn) const {
    game::TavernReceiveVo vo;
    vo.pushItem = {featured.itemType, featured.data1, featured.data2, featured.count};
    // The frame carries the seconds left, not the due time; comparing first keeps the unsigned
    // subtraction from wrapping once that time has passed.
    vo.nFreeTime = freeAt > now() ? freeAt - now() : 0;
    vo.nRecruitPrice = price1;
    vo.nMultiRecruitPrice = price10;
    // Pulls used and allowed share one number: 1 used of 5 goes out as 10005, so the limit has to
    // stay below 10000.
    vo.nData1 = times1 * 10000 + max1;
    vo.nData2 = times10 * 10000 + max10;
    vo.sData1 = currency;
    for (const Draw& d : drawn) vo.items.push_back({d.itemType, d.data1, d.data2, d.count});
    return FrameWriter(TAVERN).u16(action).u16(0).raw(game::FieldsWrite::bytesOf(vo)).bytes();
}

// Returns 0 when the price was paid, else the result code the caller refuses with.
uint16_t PeerTavern::pay(PeerConnection& connection, uint32_t price) {
    const uint32_t type = currency == COINS ? COINS : PeerPlayerState::GOLD;
    if (price > _state.amount(type) || !_state.spend(connection, type, price, now())) return NOT_ENOUGH;
    return 0;
}

void PeerTavern::answer(PeerConnection& connection, const ReceivedFrame& received) {
    WireReader body(received.body());
    const uint16_t action = body.u16();
    if (body.u16() != 0 || body.u32() != 0 || body.u32() != 0 || body.u32() != 0 || body.u16() != 0 ||
        body.u16() != 0)
        throw WireError("a recruiting request carries only its action");
    body.expectEnd();
    if (!connection.loggedIn) throw WireError("request before the login");
    if (action == QUERY || action == QUERY_NEW) {
        _queried.insert(&connection);
        connection.send(frame(action, {}));
        return;
    }
    auto refuse = [&](uint16_t result) {
        connection.send(FrameWriter(TAVERN).u16(action).u16(result).bytes());
    };
    if (action < RECRUIT || action > RECRUIT_MULTI + COINS_FORM) return refuse(NOT_SUPPORTED);
    if (!_queried.contains(&connection)) return refuse(NOT_QUERIED);
    const bool coinsForm = action > RECRUIT_MULTI;
    if (coinsForm != (currency == COINS)) return refuse(WRONG_CURRENCY);
    const uint16_t kind = coinsForm ? action - COINS_FORM : action;
    size_t pulls = 1;
    if (kind == RECRUIT) {
        if (times1 >= max1) return refuse(LIMIT);
        PeerFrames::Item* token = nullptr;
        // The loop does not stop at a match, so the last stack holding tokens is the one used.
        for (auto& stack : _items.bag)
            if (stack.itemType == RECRUIT_TOKEN && stack.amount > 0) token = &stack;
        if (token) {
            _items.take(connection, *token, 1);
        } else if (uint16_t refused = pay(connection, price1)) {
            return refuse(refused);
        }
        // Counted only once the token or price is taken, so a refused pull uses up nothing.
        ++times1;
    } else if (kind == RECRUIT_FREE) {
        if (freeAt > now()) return refuse(NOT_FREE);
        freeAt = now() + freeInterval;
    } else {
        if (times10 >= max10) return refuse(LIMIT);
        if (uint16_t refused = pay(connection, price10)) return refuse(refused);
        ++times10;
        pulls = 10;
    }
    std::vector<Draw> drawn;
    // With three draws and _nextDraw at 0, ten pulls take indexes 0, 1, 2, 0 and so on, and the
    // following pull starts at 10 % 3 = 1. The test for an empty list also keeps the modulo from
    // dividing by zero.
    for (size_t i = 0; i < pulls && !draws.empty(); ++i) drawn.push_back(draws[_nextDraw++ % draws.size()]);
    connection.send(frame(action, drawn));
    for (const Draw& d : drawn)
        if (d.generalType != 0) _generals.recruit(connection, d.generalType, pulls == 10);
}

}  // namespace testpeer
