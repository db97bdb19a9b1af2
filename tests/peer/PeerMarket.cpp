/*
 * Puts a trade check in front of the march handler already installed on the peer. Requests that
 * aren't type 2 with action 1 or 6 go straight through; trade ones are tested against the target
 * city and the player's resources first. `placeMembers` supplies the cities those tests look up on
 * the shared map. The handler captures this object, so it must outlive the peer's use of it.
 */
#include "peer/PeerMarket.h"

#include <algorithm>

#include "peer/PeerMap.h"
#include "peer/PeerPlayerState.h"
#include "peer/PeerRequest.h"
#include "peer/TestPeer.h"

namespace testpeer {

namespace {

constexpr uint16_t MARCH_OPERATE = 5207;
constexpr uint32_t CITY = 3, COINS = 102, ORE = 106;

}  // namespace

PeerMarket::PeerMarket(TestPeer& peer, PeerMap& map, PeerPlayerState& playerState)
    : _peer(peer), _map(map), _playerState(playerState) {
    // Taken before the replacement below; in the other order `_next` would be `answerMarch` itself
    // and pass-through would recurse without end.
    _next = peer.handler(Role::Game, MARCH_OPERATE);
    peer.setHandler(Role::Game, MARCH_OPERATE,
                    [this](PeerConnection& c, const ReceivedFrame& f) { answerMarch(c, f); });
}

uint32_t PeerMarket::now() const {
    return static_cast<uint32_t>(_peer.options().serverTimeMs / 1000);
}

void PeerMarket::placeMembers(const std::map<uint32_t, std::pair<uint16_t, uint16_t>>& positions,
                              const std::map<uint32_t, std::string>& names) {
    for (const auto& member : positions) {
        const City city = cities.count(member.first) ? cities.at(member.first) : City{};
        cities[member.first] = city;
        // The id derives from the player id (player 2 gets 1000002), so placing a member again
        // overwrites the same map object instead of adding a second.
        PeerMapObject o{.id = 1000000 + uint64_t{member.first},
                        .kingdom = _map.kingdom,
                        .x = member.second.first,
                        .y = member.second.second,
                        .objType = CITY,
                        .modeType = 300101,
                        .owner = member.first,
                        .userName = names.count(member.first) ? names.at(member.first) : std::string{}};
        o.market = city.market;
        o.embassySize = city.embassySize;
        o.embassyUsed = city.embassyUsed;
        if (PeerMapObject* held = _map.object(o.id))
            *held = o;
        else
            _map.objects.push_back(o);
    }
}

void PeerMarket::answerMarch(PeerConnection& c, const ReceivedFrame& f) {
    const PeerMarchOperation o = PeerMarchOperation::read(f);
    if (o.marchType != TRADE || (o.action != 1 && o.action != 6)) return _next(c, f);
    PeerRequest::requireLogin(c);
    const PeerMapObject* target = _map.objectAt(_map.kingdom, o.x, o.y);
    if (!target || target->objType != CITY || !target->market) return c.send(o.reply(PeerMap::NO_MARKET));
    if (o.action == 6) return _next(c, f);
    if (o.troopCount() == 0) return c.send(o.reply(PeerMap::NO_TROOPS));
    for (auto [code, amount] : o.troops)
        if (code < COINS || code > ORE || amount > _playerState.amount(code))
            return c.send(o.reply(NO_RESOURCES));
    // The wrapped handler returns nothing, so a longer march list is the sign that it accepted; a
    // refused march costs no resources.
    const size_t before = _map.marches.size();
    _next(c, f);
    if (_map.marches.size() == before) return;  // the map refused it
    for (auto [code, amount] : o.troops) _playerState.spend(c, code, amount, now());
}

}  // namespace testpeer
