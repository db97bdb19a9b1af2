#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/data/datas/DataStore.h"
#include "game/data/vo/map/PosCollectInfoVo.h"

namespace game {

// The player's bookmarks of map cells: three lists of keys (friends, enemies,
// other places), each in order of first arrival, over one dictionary by the
// key's decimal text.
class PosCollectData : public IDataDispose, public DataStore<PosCollectData> {
public:
    using Bookmark = std::shared_ptr<PosCollectInfoVo>;
    using Keys = std::vector<std::string>;

    // The live key lists.
    const Keys& listFriend() const { return _listFriend; }
    const Keys& listEnemy() const { return _listEnemy; }
    const Keys& listOther() const { return _listOther; }
    size_t totalCollectNum() const { return _listFriend.size() + _listEnemy.size() + _listOther.size(); }

    // Lists the key at the end of that list unless it is there, and holds the
    // bookmark under it, replacing any bookmark there.
    void updateFriend(const Bookmark& bookmark) { file(_listFriend, bookmark); }
    void updateEnemy(const Bookmark& bookmark) { file(_listEnemy, bookmark); }
    void updateOther(const Bookmark& bookmark) { file(_listOther, bookmark); }
    // Only when that list holds the key: takes it out and drops the bookmark.
    void removeFriend(const UInt64& key) { unfile(_listFriend, key); }
    void removeEnemy(const UInt64& key) { unfile(_listEnemy, key); }
    void removeOther(const UInt64& key) { unfile(_listOther, key); }

    // The bookmark of that key, or null.
    Bookmark getOne(const std::string& key) const;

    // The whole list has arrived this login: the bookmark window asks for it
    // only while this is false.
    bool isInitQuery = false;

    // Empties the lists and clears the flag, so the next login asks again.
    void dataDispose() override;

private:
    friend class DataStore<PosCollectData>;
    PosCollectData() = default;

    void file(Keys& list, const Bookmark& bookmark);
    void unfile(Keys& list, const UInt64& key);

    Keys _listFriend;
    Keys _listEnemy;
    Keys _listOther;
    std::map<std::string, Bookmark> _dic;
};

}  // namespace game
