/*
 * Keeps a dictionary of marches and a list of their ids in step, so rows can follow arrival order
 * while lookups go by id. For a march already held, add puts the new record in place of the old
 * one, while update merges into the old object, so holders of that pointer see the new fields.
 */
#include "game/data/datas/march/OrderedMarchStore.h"

#include <algorithm>

namespace game {

bool OrderedMarchStore::add(const March& march) {
    if (!march) return false;
    const std::string id = march->i64MarchID.toString();
    const StoreLimit::Filed filed = _limit.file(_marchDics, id, march);
    // Only a new id is listed; a replaced march keeps its position.
    if (filed == StoreLimit::Filed::ADDED) _ids.push_back(id);
    return filed != StoreLimit::Filed::REFUSED;
}

bool OrderedMarchStore::update(const March& march) {
    if (!march) return false;
    if (March held = getVobyI64March(march->i64MarchID.toString())) {
        held->mergeFrom(*march);
        return true;
    }
    return add(march);
}

void OrderedMarchStore::remove(const std::string& id) {
    // An unknown id erases nothing from the dictionary, so the list is not searched.
    if (_marchDics.erase(id)) std::erase(_ids, id);
}

OrderedMarchStore::March OrderedMarchStore::getVobyI64March(const std::string& id) const {
    auto found = _marchDics.find(id);
    return found == _marchDics.end() ? nullptr : found->second;
}

std::vector<uint32_t> OrderedMarchStore::positionList() const {
    std::vector<uint32_t> positions(_ids.size());
    for (size_t i = 0; i < positions.size(); ++i) positions[i] = static_cast<uint32_t>(i);
    return positions;
}

uint32_t OrderedMarchStore::getCurrentNum() const {
    uint32_t total = 0;
    for (const auto& [id, march] : _marchDics) total += march->nParam3;
    return total;
}

void OrderedMarchStore::clear() {
    _ids.clear();
    _marchDics.clear();
}

}  // namespace game
