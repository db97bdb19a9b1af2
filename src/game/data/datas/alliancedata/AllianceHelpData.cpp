#include "game/data/datas/alliancedata/AllianceHelpData.h"

#include <algorithm>

#include "game/data/CityData.h"

namespace game {

void AllianceHelpData::pushOne(const AllianceHelpInfo& info) {
    const std::string key = info.i64HelpID.toString();
    if (_infos.count(key) == 0) {
        const auto& city = CityData::cityDataFull;
        const bool own = city && info.idUser == city->cityId;
        _ids.insert(own ? _ids.begin() : _ids.end(), key);
    }
    _infos[key] = info;
}

const AllianceHelpInfo* AllianceHelpData::getOne(size_t position) const {
    if (position >= _ids.size()) return nullptr;
    return &_infos.at(_ids[position]);
}

void AllianceHelpData::removeAll() {
    _ids.clear();
    _infos.clear();
}

}  // namespace game
