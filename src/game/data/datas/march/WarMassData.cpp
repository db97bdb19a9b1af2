/*
 * Files rallies in an attack or a defence list over one shared dictionary; the two update methods
 * differ only in the list they pass to the common helper.
 */
#include "game/data/datas/march/WarMassData.h"

#include <algorithm>

namespace game {

void WarMassData::file(std::vector<std::string>& list, const Rally& rally) {
    if (!rally) return;
    const std::string id = rally->idRally.toString();
    if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
    _dic[id] = rally;
}

void WarMassData::upDateArtWar(const Rally& rally) {
    file(_listArt, rally);
}

void WarMassData::upDateDefWar(const Rally& rally) {
    file(_listDef, rally);
}

void WarMassData::removeWar(const std::string& id) {
    // The caller gives no side, so both lists are searched; an id that is not held changes
    // nothing.
    std::erase(_listArt, id);
    std::erase(_listDef, id);
    _dic.erase(id);
}

WarMassData::Rally WarMassData::getVo(const std::string& id) const {
    auto found = _dic.find(id);
    return found == _dic.end() ? nullptr : found->second;
}

void WarMassData::dataDispose() {
    _listArt.clear();
    _listDef.clear();
    _dic.clear();
}

}  // namespace game
