/*
 * Keeps member records in a map for lookup and their ids in a vector for display order; every
 * change must leave both with the same ids.
 */
#include "game/data/datas/alliancedata/MarketPlaceData.h"

#include <algorithm>

#include "game/data/CityData.h"

namespace game {

void MarketPlaceData::pushOne(const Member& member) {
    if (!member) return;
    if (CityData::cityDataFull && member->idMember == CityData::cityDataFull->cityId) return;
    // `second` is true only for a new id, so a repeated member keeps its place and is listed once.
    if (_dict.insert_or_assign(member->idMember, member).second) _list.push_back(member->idMember);
}

void MarketPlaceData::removeOne(const MarketPlaceVo& member) {
    _dict.erase(member.idMember);
    std::erase(_list, member.idMember);
}

MarketPlaceData::Member MarketPlaceData::getOne(uint32_t idMember) const {
    auto found = _dict.find(idMember);
    return found == _dict.end() ? nullptr : found->second;
}

void MarketPlaceData::dataDispose() {
    _dict.clear();
    _list.clear();
}

}  // namespace game
