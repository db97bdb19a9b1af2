/*
 * Holds marches in a map by id text; a null march is turned down before its id is read, and the
 * store limit decides on the others.
 */
#include "game/data/datas/march/MarchInfoData.h"

namespace game {

bool MarchInfoData::add(const March& march) {
    return march &&
           _limit.file(_marchDics, march->i64MarchID.toString(), march) != StoreLimit::Filed::REFUSED;
}

void MarchInfoData::remove(const std::string& id) {
    _marchDics.erase(id);
}

MarchInfoData::March MarchInfoData::getVobyI64March(const std::string& id) const {
    auto found = _marchDics.find(id);
    return found == _marchDics.end() ? nullptr : found->second;
}

std::vector<std::string> MarchInfoData::i64MarchIds() const {
    std::vector<std::string> ids;
    ids.reserve(_marchDics.size());
    // The map yields the ids sorted as text; being copies, they stay valid while marches are
    // removed.
    for (const auto& [id, march] : _marchDics) ids.push_back(id);
    return ids;
}

}  // namespace game
