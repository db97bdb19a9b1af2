/*
 * Turns building levels into resource amounts that grow with the server's clock. A snapshot of the
 * incomes is taken at construction, at each building change and on a pause, and accrue() settles
 * the time since the last reckoning at that snapshot. The constructor hooks the reckoning into the
 * player state's `beforeUse`, the city selection and the buildings' change callback. The last two
 * wrap what was installed before, so a handler to be kept must be registered first.
 */
#include "peer/PeerProduction.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "peer/PeerBuildings.h"
#include "peer/PeerFrames.h"
#include "peer/PeerPlayerState.h"
#include "peer/TestPeer.h"

namespace testpeer {

namespace {

constexpr uint16_t SELECT_CITY = 1002;
constexpr uint32_t BEING_BUILT = 1;
constexpr uint32_t HOUR = 3600;

// A resource, the building effect that makes it and the client's attributes of its storage and income.
struct Resource {
    uint32_t code, effect, capacityAttribute, incomeAttribute;
};
constexpr Resource RESOURCES[] = {{PeerRules::COINS, 2012, 1, 7},
                                  {PeerRules::FOOD, 2013, 2, 8},
                                  {PeerRules::WOOD, 2014, 3, 9},
                                  {PeerRules::STONE, 2015, 4, 10},
                                  {PeerRules::MINERAL, 2016, 5, 11}};

}  // namespace

PeerProduction::PeerProduction(TestPeer& peer, PeerPlayerState& state, PeerBuildings& buildings)
    : _peer(peer), _state(state), _buildings(buildings) {
    _since = now();
    _incomes = incomes();
    _state.beforeUse = [this] { accrue(); };
    peer.setHandler(Role::Game, SELECT_CITY,
                    [this, streamCity = peer.handler(Role::Game, SELECT_CITY)](PeerConnection& c,
                                                                               const ReceivedFrame& f) {
                        if (streamCity) streamCity(c, f);
                        if (c.loggedIn) tell(c);
                    });
    // The capture takes over the old callback before the assignment replaces it, so both run, the
    // old one first.
    _buildings.changed = [this, chained = std::move(_buildings.changed)](PeerConnection& c) {
        if (chained) chained(c);
        // What was made so far at the old rates stays; the new ones apply from now.
        accrue();
        _incomes = incomes();
        tell(c);
    };
}

uint32_t PeerProduction::now() const {
    return static_cast<uint32_t>(_peer.options().serverTimeMs / 1000);
}

// The time up to the pause is still credited at the old rates, because accrue() runs before the
// incomes drop to 0.
void PeerProduction::pause() {
    accrue();
    _paused = true;
    _incomes = incomes();
}

std::map<uint32_t, uint32_t> PeerProduction::incomes() const {
    std::map<uint32_t, uint32_t> made;
    // Each resource gets an entry even when nothing makes it, so a paused city reports zeros.
    for (const Resource& r : RESOURCES) made[r.code] = 0;
    if (_paused) return made;
    for (const PeerBuilding& b : _buildings.buildings()) {
        if (b.id == 0 || b.status == BEING_BUILT) continue;
        const PeerRules::BuildingLevel* row = _buildings.rules->buildingLevel(b.type, b.level);
        if (!row) continue;
        for (const auto& [effect, value] : row->effects)
            for (const Resource& r : RESOURCES)
                if (r.effect == effect) made[r.code] += value;
    }
    return made;
}

void PeerProduction::accrue() {
    const uint32_t at = now();
    if (at <= _since) return;
    const uint64_t elapsed = at - _since;
    _since = at;
    for (const auto& [code, income] : _incomes) {
        if (income == 0) continue;
        uint64_t& part = _partial[code];
        // The remainder is carried over so that frequent calls lose nothing: an income of 100 over
        // 90 seconds is 9000, giving 2 units and 1800 left, and 18 seconds more complete the
        // third.
        const uint64_t made = uint64_t{income} * elapsed + part;
        part = made % HOUR;
        auto held = std::find_if(_state.amounts.begin(), _state.amounts.end(),
                                 [code = code](const auto& a) { return a.type == code; });
        if (held == _state.amounts.end())
            held = _state.amounts.insert(_state.amounts.end(), PeerFrames::Amount{code, 0, at});
        // A full store gains nothing, and an amount already above the capacity is not cut down to
        // it.
        if (held->value >= capacity) continue;
        held->value = static_cast<uint32_t>(std::min<uint64_t>(held->value + made / HOUR, capacity));
        held->time = at;
    }
}

void PeerProduction::tell(PeerConnection& connection) {
    std::vector<std::pair<uint32_t, uint32_t>> attributes;
    for (const Resource& r : RESOURCES) {
        attributes.emplace_back(r.capacityAttribute, capacity);
        attributes.emplace_back(r.incomeAttribute, _incomes[r.code]);
    }
    connection.send(PeerFrames::userAttrs(attributes));
}

}  // namespace testpeer
