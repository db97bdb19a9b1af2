/*
 * Plays the server's side of the prison and graveyard messages on lists held in memory. A request
 * is read to its end and checked first; a breach of the layout throws, while a well-formed request
 * that cannot be met is answered with a result code. Lists go out in pages, and a release,
 * execution or revival removes its entry before the answer is sent. Revival also draws on the
 * peer's items, so both the peer and the items must outlive this object.
 */
#include "peer/PeerPrison.h"

#include <algorithm>
#include <tuple>

#include "game/module/cemetery/net/Graveyard.h"
#include "game/module/prison/net/PrisonInfo.h"
#include "game/net/core/FieldsWrite.h"
#include "peer/PeerItems.h"
#include "peer/PeerOptions.h"
#include "peer/PeerPaging.h"
#include "peer/TestPeer.h"
#include "peer/Wire.h"

namespace testpeer {

namespace {

constexpr uint16_t QUERY = 1, UPDATE = 2, RELEASE = 3, EXECUTE = 4, QUERY_LIST = 5;
// Shares its number with UPDATE; the two belong to different messages.
constexpr uint16_t REVIVE = 2;

template <typename Entry>
bool eraseId(std::vector<Entry>& entries, uint64_t id) {
    auto found = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.id == id; });
    if (found == entries.end()) return false;
    entries.erase(found);
    return true;
}

}  // namespace

PeerPrison::PeerPrison(TestPeer& peer, PeerItems& items) : _peer(peer), _items(items) {
    peer.setHandler(Role::Game, PRISON_INFO,
                    [this](PeerConnection& c, const ReceivedFrame& f) { answerPrison(c, f); });
    peer.setHandler(Role::Game, GRAVEYARD_INFO,
                    [this](PeerConnection& c, const ReceivedFrame& f) { answerGraveyard(c, f); });
}

void PeerPrison::giveSampleAccount() {
    // Times are in seconds and start from the configured server time, not the machine's clock, so
    // equal options give equal samples.
    const uint32_t now = static_cast<uint32_t>(_peer.options().serverTimeMs / 1000);
    prisoners = {{31, 201, 8, 4, 3, 1, now, now + 3600, 0, 0, "Orin"},
                 {32, 202, 8, 4, 1, 1, now, now + 7200, now, now + 600, "Orin"},
                 {33, 203, 9, 4, 2, 2, now, now + 1800, 0, 0, "Vesna"}};
    // Keyed by player id, which is what the list query sends: 4242 gets these two prisoners, and
    // an id without an entry an empty list.
    otherPrisons = {{4242,
                     {{61, 201, 7, 4, 5, 2, now, now + 100, 0, 0, "Harrowgate"},
                      {62, 204, 3, 4, 1, 1, now, now + 100, 0, 0, "Dunmere"}}}};
    graves = {{41, 106, 8, 2, 1, 3, 1, now - 60, now + 86400, "Orin"},
              {42, 107, 8, 1, 1, 3, 1, now - 30, now + 86400, "Orin"},
              {43, 108, 9, 4, 2, 2, 0, now - 10, now + 86400, "Vesna"}};
    otherGraves = {{42, {{51, 201, 42, 6, 2, 1, 0, now - 600, now + 3600, "Vesna"}}}};
}

void PeerPrison::giveReviveCards() {
    // Adds a new bag entry on each call, with the value `reviveItem` has at that moment.
    _items.bag.push_back({.id = REVIVE_CARDS_ID, .itemType = reviveItem, .amount = 2});
}

void PeerPrison::prisonSampleCity(PeerCity& city) {
    constexpr uint32_t PRISON = 13, CEMETERY = 21;
    // A building type already in the city is left alone, whatever its slot, so a second call adds
    // nothing.
    for (auto [type, id, slot] : {std::tuple{PRISON, uint64_t{1013}, PRISON_SLOT},
                                  std::tuple{CEMETERY, uint64_t{1021}, CEMETERY_SLOT}})
        if (std::none_of(city.buildings.begin(), city.buildings.end(),
                         [kind = type](const PeerBuilding& b) { return b.type == kind; }))
            city.buildings.push_back({.id = id, .type = type, .level = 1, .index = slot});
}

uint32_t PeerPrison::cityId() const {
    // The first city counts as the player's own; without cities the id is 0, and the graveyard
    // query then accepts target 0 alone.
    const auto& cities = _peer.options().account.cities;
    return cities.empty() ? 0 : cities.front().cityId;
}

std::vector<uint8_t> PeerPrison::prisonFrame(uint16_t action, uint16_t result, uint64_t data,
                                             const std::vector<Prisoner>& list) {
    FrameWriter f(PRISON_INFO);
    f.u16(action).u16(result);
    // 0, 2 and 3 are the paging codes of a list (whole, more, last) and carry a body. With other
    // results the frame ends after the result word.
    if (result != 0 && result != 2 && result != 3) return f.bytes();
    game::PrisonInfoReceiveVo vo;
    vo.i64Data = game::UInt64::fromValue(data);
    // The entries are filled by position, so the order must follow the fields of the list's
    // element type; the fourth is sent as 0.
    for (const Prisoner& p : list)
        vo.list.push_back({game::UInt64::fromValue(p.id), p.type, p.owner, 0, p.state, p.level, p.star,
                           p.startRelease, p.releaseTime, p.startExecute, p.executeTime, p.ownerName});
    return f.raw(game::FieldsWrite::bytesOf(vo)).bytes();
}

std::vector<uint8_t> PeerPrison::graveFrame(uint16_t action, uint16_t result, uint64_t target,
                                            const std::vector<Grave>& list) {
    FrameWriter f(GRAVEYARD_INFO);
    f.u16(action).u16(result);
    if (result != 0 && result != 2 && result != 3) return f.bytes();
    game::GraveyardReceiveVo vo;
    vo.idTarget = game::UInt64::fromValue(target);
    for (const Grave& g : list)
        vo.list.push_back({game::UInt64::fromValue(g.id), g.type, g.owner, g.level, g.star, g.ownerRank,
                           g.ownerVip, g.executedTime, g.deathTime, g.ownerName});
    return f.raw(game::FieldsWrite::bytesOf(vo)).bytes();
}

void PeerPrison::sendGraves(PeerConnection& connection, uint64_t target, const std::vector<Grave>& list) {
    // The type is named because a lambda cannot be matched to the std::function parameter by
    // deduction. With 3 graves and `perPage` 2, two go out with result 2 and one with result 3.
    sendPages<Grave>(list, perPage, [&](uint16_t result, const std::vector<Grave>& page) {
        connection.send(graveFrame(QUERY, result, target, page));
    });
}

void PeerPrison::answerPrison(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader body(frame.body());
    const uint16_t action = body.u16();
    if (body.u16() != 0) throw WireError("the result word must be 0");
    const uint64_t data = body.u64();
    if (body.u32() != 0) throw WireError("the count must be 0");
    body.expectEnd();
    if (!connection.loggedIn) throw WireError("request before the login");
    auto pages = [&](uint16_t listAction, const std::vector<Prisoner>& list) {
        sendPages<Prisoner>(list, perPage, [&](uint16_t result, const std::vector<Prisoner>& page) {
            connection.send(prisonFrame(listAction, result, 0, page));
        });
    };
    switch (action) {
        case QUERY:
            if (data != 0) throw WireError("the prison query names nothing");
            return pages(QUERY, prisoners);
        case QUERY_LIST:
            if (data >> 32 != 0) throw WireError("a player id is 32 bits");
            // operator[] makes an empty list for an unknown player, and the answer is then one
            // frame with no entries.
            return pages(QUERY_LIST, otherPrisons[static_cast<uint32_t>(data)]);
        case UPDATE: {
            auto found = std::find_if(prisoners.begin(), prisoners.end(),
                                      [&](const Prisoner& p) { return p.id == data; });
            if (found == prisoners.end()) return connection.send(prisonFrame(action, NO_PRISONER, 0, {}));
            return connection.send(prisonFrame(UPDATE, 0, 0, {*found}));
        }
        // Both actions do the same here: the prisoner leaves the list and the answer names its id,
        // with no entries. A second request for that id gets NO_PRISONER.
        case RELEASE:
        case EXECUTE:
            if (!eraseId(prisoners, data)) return connection.send(prisonFrame(action, NO_PRISONER, 0, {}));
            return connection.send(prisonFrame(action, 0, data, {}));
        default:
            return connection.send(prisonFrame(action, NOT_SUPPORTED, 0, {}));
    }
}

void PeerPrison::answerGraveyard(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader body(frame.body());
    const uint16_t action = body.u16();
    if (body.u16() != 0) throw WireError("the result word must be 0");
    // The meaning depends on the action: a city id for a query, a grave id for a revival.
    const uint64_t target = body.u64();
    if (body.u32() != 0 || body.u16() != 0 || body.u16() != 0) throw WireError("the data words must be 0");
    body.expectEnd();
    if (!connection.loggedIn) throw WireError("request before the login");
    if (action == QUERY) {
        if (target != cityId()) return connection.send(graveFrame(action, NOT_OWN, 0, {}));
        return sendGraves(connection, target, graves);
    }
    if (action != REVIVE) return connection.send(graveFrame(action, NOT_SUPPORTED, 0, {}));
    // The grave is looked up before `spendOrBuy`, so a wrong id costs nothing, and erased after
    // it, so a failed payment leaves the grave in place.
    const bool held =
        std::any_of(graves.begin(), graves.end(), [&](const Grave& g) { return g.id == target; });
    if (!held) return connection.send(graveFrame(action, NO_GRAVE, 0, {}));
    if (!_items.spendOrBuy(connection, reviveItem, 0))
        return connection.send(graveFrame(action, NO_ITEM, 0, {}));
    eraseId(graves, target);
    connection.send(graveFrame(REVIVE, 0, target, {}));
}

}  // namespace testpeer
