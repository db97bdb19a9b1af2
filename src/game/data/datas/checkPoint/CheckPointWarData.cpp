/*
 * Files battle results through the store limit and lists a key only when its result is new, so
 * list and dictionary keep the same keys.
 */
#include "game/data/datas/checkPoint/CheckPointWarData.h"

#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/ICheckPointResultData.h"

namespace game {

bool CheckPointWarData::updateWar(const Result& result) {
    if (!result) return false;
    const std::string key = result->key();
    const StoreLimit::Filed filed = _limit.file(_dic, key, result);
    // A replaced result keeps its place; pushing here again would list its key twice.
    if (filed == StoreLimit::Filed::ADDED) _warList.push_back(key);
    return filed != StoreLimit::Filed::REFUSED;
}

void CheckPointWarData::removeOne(const CheckPointWarReceiveVo& result) {
    const std::string key = result.key();
    // std::erase returns how many keys it removed, so an unlisted key skips the dictionary.
    if (std::erase(_warList, key)) _dic.erase(key);
    InterFaceManager::getInstance().update(&ICheckPointResultData::updateCheckPointResultData);
}

CheckPointWarData::Result CheckPointWarData::getOneVo(const std::string& key) const {
    auto found = _dic.find(key);
    return found == _dic.end() ? nullptr : found->second;
}

void CheckPointWarData::dataDispose() {
    _warList.clear();
    _dic.clear();
}

}  // namespace game
