/*
 * Splits found players over two id lists that share one map of records, while players with
 * initials stay in a keyed list of their own. contactTotal copies all three into one snapshot, so
 * later changes show there only after another call.
 */
#include "game/data/datas/SearchPlayInfoData.h"

#include <algorithm>

namespace game {

void SearchPlayInfoData::updateInfo(const Player& vo) {
    // A player found again, invited or not, keeps his one row.
    for (const Ids* ids : {&_list, &_hasList})
        if (std::find(ids->begin(), ids->end(), vo->idUser) != ids->end()) return;
    (vo->nData == INVITED ? _hasList : _list).push_back(vo->idUser);
    _dic[vo->idUser] = vo;
}

SearchPlayInfoData::Player SearchPlayInfoData::getVo(uint32_t idUser) const {
    auto it = _dic.find(idUser);
    return it == _dic.end() ? nullptr : it->second;
}

void SearchPlayInfoData::contactTotal() {
    _listTotal = _temp.keys();
    _listTotal.insert(_listTotal.end(), _list.begin(), _list.end());
    _listTotal.insert(_listTotal.end(), _hasList.begin(), _hasList.end());
}

void SearchPlayInfoData::removeAndAddHas(uint32_t idUser) {
    _list.erase(std::remove(_list.begin(), _list.end(), idUser), _list.end());
    _dic.erase(idUser);
}

void SearchPlayInfoData::removeAll() {
    // The records are erased through the ids, so this must run before the two lists are cleared.
    for (const Ids* ids : {&_list, &_hasList})
        for (uint32_t id : *ids) _dic.erase(id);
    _list.clear();
    _hasList.clear();
}

void SearchPlayInfoData::newSearch() {
    clearTempData();
    removeAll();
    _heldReply.reset();
}

std::shared_ptr<SearchUserReciveVo> SearchPlayInfoData::replyFrame(uint32_t result) {
    // Results 2, 2, 3 all get the record made at the first 2. A result of 0 starts a new one even
    // while another is held.
    auto record = result != 0 && _heldReply ? _heldReply : std::make_shared<SearchUserReciveVo>();
    _heldReply = result == 2 ? record : nullptr;
    return record;
}

void SearchPlayInfoData::dataDispose() {
    newSearch();
    _dic.clear();
    _listTotal.clear();
}

}  // namespace game
