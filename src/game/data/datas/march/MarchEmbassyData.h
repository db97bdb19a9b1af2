#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/datas/DataStore.h"
#include "game/data/datas/march/OrderedMarchStore.h"

namespace game {

// The allied reinforcements stationed with the city last asked about (the
// player's own from the embassy, a defended ally's from a rally window),
// rebuilt whole by each list the server sends. The lists come back in the
// order they were asked for, so each list's start takes the oldest question
// still open and the store knows whose city it holds.
class MarchEmbassyData : public OrderedMarchStore, public IDataDispose, public DataStore<MarchEmbassyData> {
public:
    using OrderedMarchStore::getCurrentNum;
    using OrderedMarchStore::update;
    // A copy of the ids, in order, for the embassy's rows.
    std::vector<std::string> getArmyMarchList() const { return ids(); }

    // A list is asked for: the city of that user id, 0 for the player's own.
    void askedFor(uint32_t idUser) {
        // A question the server never answered must not pile up.
        if (_asked.size() >= MAX_ASKED) _asked.erase(_asked.begin());
        _asked.push_back(idUser);
    }
    // A list begins: empties the store, which now holds the oldest asked city.
    void beginList() {
        clear();
        _holder = 0;
        if (!_asked.empty()) {
            _holder = _asked.front();
            _asked.erase(_asked.begin());
        }
    }
    // Whether what is held is stationed in the city with that id: a list asked
    // with user 0 holds the own city's.
    bool holdsCity(uint32_t ownCityId) const { return _holder == 0 || _holder == ownCityId; }
    uint32_t holder() const { return _holder; }

    void dataDispose() override {
        dispose();
        _asked.clear();
        _holder = 0;
    }

private:
    friend class DataStore<MarchEmbassyData>;
    MarchEmbassyData() : OrderedMarchStore("embassy march store") {}

    static constexpr size_t MAX_ASKED = 8;
    // The user ids of the lists asked for and not yet begun, oldest first;
    // bounded by the requests one session sends.
    std::vector<uint32_t> _asked;
    uint32_t _holder = 0;
};

}  // namespace game
