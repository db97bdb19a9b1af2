/*
 * Answers a client's requests about its resources, stored records and effects from public members
 * that are filled from outside. The constructor hooks the handlers into the peer; the resource,
 * record and small-action requests are read to their end and checked before they are acted on, so
 * a malformed one changes nothing. `spend` and `gain` are the server's own way to change amounts,
 * and push the new totals themselves. `beforeUse` runs ahead of work on the amounts and may change
 * them.
 */
#include "peer/PeerPlayerState.h"

#include <algorithm>

#include "peer/TestPeer.h"
#include "peer/Wire.h"

namespace testpeer {

namespace {

constexpr uint16_t RESOURCE_UPDATE = 1, QUERY_RESOURCES = 2;
constexpr uint16_t GET_TMP_DATA = 1, GET_TMP_DATA_ANSWER = 2, SET_TMP_DATA = 3, SET_TMP_DATA_ANSWER = 4;
constexpr uint16_t GET_ITEM_ADD_EFFECT = 1001;
constexpr uint16_t EFFECT_BEGIN = 1, EFFECT_DATA = 2, EFFECT_END = 3;

void requireLogin(const PeerConnection& connection) {
    if (!connection.loggedIn) throw WireError("request before the login");
}

}  // namespace

PeerPlayerState::PeerPlayerState(TestPeer& peer) {
    using namespace std::placeholders;
    peer.setHandler(Role::Game, PeerFrames::RESOURCES,
                    std::bind(&PeerPlayerState::answerResources, this, _1, _2));
    peer.setHandler(Role::Game, PeerFrames::USER_TMP_DATA,
                    std::bind(&PeerPlayerState::answerTmpData, this, _1, _2));
    peer.setHandler(Role::Game, PeerFrames::SMALL_ACTION,
                    std::bind(&PeerPlayerState::answerSmallAction, this, _1, _2));
    // The system message keeps its answer; the effect query is followed by the list.
    TestPeer::Handler system = peer.handler(Role::Game, PeerFrames::SYSTEM);
    // `system` was fetched before this call, so it is the handler being replaced. The handlers
    // keep `this`, so the object has to outlive the peer's use of them.
    peer.setHandler(Role::Game, PeerFrames::SYSTEM,
                    [this, system](PeerConnection& c, const ReceivedFrame& f) {
                        if (system) system(c, f);
                        if (WireReader(f.body()).u16() == GET_ITEM_ADD_EFFECT && c.loggedIn) streamEffects(c);
                    });
}

// Although const, this can change `amounts` through `beforeUse`, so hold no iterator into them
// across a call.
uint32_t PeerPlayerState::amount(uint32_t type) const {
    if (beforeUse) beforeUse();
    for (const auto& a : amounts)
        if (a.type == type) return a.value;
    return 0;
}

bool PeerPlayerState::spend(PeerConnection& connection, uint32_t type, uint32_t value, uint32_t now) {
    if (value == 0) return true;
    // Must come before the search: the hook may add entries, which would invalidate `held`, and
    // may raise an amount enough to cover the cost.
    if (beforeUse) beforeUse();
    auto held = std::find_if(amounts.begin(), amounts.end(), [&](const auto& a) { return a.type == type; });
    if (held == amounts.end() || held->value < value) return false;
    held->value -= value;
    held->time = now;
    connection.send(PeerFrames::resources(RESOURCE_UPDATE, {*held}));
    return true;
}

bool PeerPlayerState::spend(PeerConnection& connection,
                            const std::vector<std::pair<uint32_t, uint32_t>>& costs, uint32_t now) {
    if (beforeUse) beforeUse();
    // A full pass of checks comes first, so that a shortage in the last cost leaves the earlier
    // ones untaken. Holding 100 and 20, costs of 50 and 30 fail with both amounts unchanged.
    for (const auto& [type, value] : costs)
        if (amount(type) < value) return false;
    std::vector<PeerFrames::Amount> changed;
    for (const auto& [type, value] : costs) {
        // A zero cost passes the check even without an entry; skipping it keeps `held` from being
        // the end iterator below.
        if (value == 0) continue;
        const uint32_t code = type;
        auto held =
            std::find_if(amounts.begin(), amounts.end(), [code](const auto& a) { return a.type == code; });
        held->value -= value;
        held->time = now;
        changed.push_back(*held);
    }
    if (!changed.empty()) connection.send(PeerFrames::resources(RESOURCE_UPDATE, changed));
    return true;
}

void PeerPlayerState::gain(PeerConnection& connection, uint32_t type, uint32_t value, uint32_t now) {
    if (beforeUse) beforeUse();
    auto held = std::find_if(amounts.begin(), amounts.end(), [&](const auto& a) { return a.type == type; });
    // insert may move the storage, so its returned iterator replaces the old one. A gain of 0
    // still makes an entry and is pushed, unlike in the list version.
    if (held == amounts.end()) held = amounts.insert(amounts.end(), PeerFrames::Amount{type, 0, now});
    held->value += value;
    held->time = now;
    connection.send(PeerFrames::resources(RESOURCE_UPDATE, {*held}));
}

void PeerPlayerState::gain(PeerConnection& connection,
                           const std::vector<std::pair<uint32_t, uint32_t>>& gains, uint32_t now) {
    if (beforeUse) beforeUse();
    std::vector<PeerFrames::Amount> changed;
    for (const auto& [type, value] : gains) {
        if (value == 0) continue;
        const uint32_t code = type;
        auto held =
            std::find_if(amounts.begin(), amounts.end(), [code](const auto& a) { return a.type == code; });
        if (held == amounts.end()) held = amounts.insert(amounts.end(), PeerFrames::Amount{code, 0, now});
        held->value += value;
        held->time = now;
        // Copies are kept because a later insert may move the entries. A code named twice is
        // listed twice: gains of 10 and 5 on 0 push 10, then 15, so the last one holds.
        changed.push_back(*held);
    }
    if (!changed.empty()) connection.send(PeerFrames::resources(RESOURCE_UPDATE, changed));
}

void PeerPlayerState::answerResources(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader body(frame.body());
    uint16_t action = body.u16();
    uint16_t result = body.u16();
    body.expectEnd();
    if (result != 0) throw WireError("the result word must be 0");
    requireLogin(connection);
    if (beforeUse) beforeUse();
    // Other actions are accepted and get no answer.
    if (action == QUERY_RESOURCES) connection.send(PeerFrames::resources(action, amounts));
}

void PeerPlayerState::answerTmpData(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader body(frame.body());
    uint16_t action = body.u16();
    uint16_t result = body.u16();
    uint32_t id = body.u32();
    body.u32();  // end flag
    uint32_t count = body.u32();
    std::vector<int32_t> values;
    for (uint32_t i = 0; i < count; ++i) values.push_back(static_cast<int32_t>(body.u32()));
    body.expectEnd();
    if (result != 0) throw WireError("the result word must be 0");
    requireLogin(connection);
    if (action == GET_TMP_DATA) {
        // An unknown id is no error: it is answered with an empty list.
        auto found = records.find(id);
        connection.send(PeerFrames::userTmpData(
            GET_TMP_DATA_ANSWER, 0, id, 1, found == records.end() ? std::vector<int32_t>{} : found->second));
    } else if (action == SET_TMP_DATA) {
        records[id] = values;
        connection.send(PeerFrames::userTmpData(SET_TMP_DATA_ANSWER, 0, id, 1, values));
    }
}

void PeerPlayerState::answerSmallAction(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader body(frame.body());
    uint16_t action = body.u16();
    uint16_t result = body.u16();
    uint32_t count = body.u32();
    // The request's values are read only to check the layout; the answer depends on the action
    // alone.
    for (uint32_t i = 0; i < count; ++i) body.u32();
    body.expectEnd();
    if (result != 0) throw WireError("the result word must be 0");
    requireLogin(connection);
    auto answer = smallAnswers.find(action);
    if (answer != smallAnswers.end()) connection.send(PeerFrames::smallAction(action, 0, answer->second));
}

void PeerPlayerState::streamEffects(PeerConnection& connection) {
    connection.send(PeerFrames::itemEffects(EFFECT_BEGIN, 0, userId, {}));
    // At least 1, since a step of 0 would never end the loop. With five effects and pages of 2 the
    // client gets begin, pages of 2, 2 and 1, then end; with none, end follows begin directly.
    const size_t perPage = std::max<size_t>(effectsPerPage, 1);
    for (size_t first = 0; first < effects.size(); first += perPage) {
        auto begin = effects.begin() + static_cast<std::ptrdiff_t>(first);
        auto end = effects.begin() + static_cast<std::ptrdiff_t>(std::min(first + perPage, effects.size()));
        connection.send(PeerFrames::itemEffects(EFFECT_DATA, 0, userId, {begin, end}));
    }
    connection.send(PeerFrames::itemEffects(EFFECT_END, 0, userId, {}));
}

}  // namespace testpeer
