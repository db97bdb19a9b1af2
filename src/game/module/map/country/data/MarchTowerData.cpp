/*
 * Keeps the marches in a map for lookup and their ids in a list for order; both change together,
 * so each listed id has a record.
 */
#include "game/module/map/country/data/MarchTowerData.h"

#include <algorithm>

namespace game {

std::shared_ptr<MapMarchDataReceiveVo> MarchTowerData::getVobyI64March(const std::string& id) const {
    auto found = _marches.find(id);
    return found == _marches.end() ? nullptr : found->second;
}

void MarchTowerData::addMarch(const std::string& id, std::shared_ptr<MapMarchDataReceiveVo> march) {
    if (!march) return;
    // A replaced march keeps its place in the list.
    if (!_marches.contains(id)) _ids.push_back(id);
    _marches[id] = std::move(march);
}

void MarchTowerData::removeMarch(const std::string& id) {
    if (_marches.erase(id)) std::erase(_ids, id);
}

void MarchTowerData::dataDispose() {
    _ids.clear();
    _marches.clear();
}

}  // namespace game
