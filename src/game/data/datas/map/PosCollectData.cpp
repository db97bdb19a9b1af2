/*
 * Files bookmarks in one of three key lists over a shared dictionary, with common helpers that are
 * told which list to use.
 */
#include "game/data/datas/map/PosCollectData.h"

#include <algorithm>

namespace game {

void PosCollectData::file(Keys& list, const Bookmark& bookmark) {
    if (!bookmark) return;
    const std::string key = bookmark->i64Key.toString();
    if (std::find(list.begin(), list.end(), key) == list.end()) list.push_back(key);
    _dic[key] = bookmark;
}

void PosCollectData::unfile(Keys& list, const UInt64& key) {
    const std::string text = key.toString();
    // The record goes only if this list held the key, so a removal aimed at another list changes
    // nothing.
    if (std::erase(list, text)) _dic.erase(text);
}

PosCollectData::Bookmark PosCollectData::getOne(const std::string& key) const {
    auto found = _dic.find(key);
    return found == _dic.end() ? nullptr : found->second;
}

void PosCollectData::dataDispose() {
    _listFriend.clear();
    _listEnemy.clear();
    _listOther.clear();
    _dic.clear();
    isInitQuery = false;
}

}  // namespace game
