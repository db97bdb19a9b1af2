#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "game/data/datas/DataStore.h"
#include "game/data/datas/KeyedList.h"
#include "game/data/vo/SearchUserReciveVo.h"
#include "game/data/vo/UserNameInfo.h"

namespace game {

// The players found by the last search by name: those without alliance
// initials in `list` (or apart, when already invited), those with initials
// in a list of their own, and the whole as the more menu shows it. It also
// holds the reply of a search while its frames arrive.
class SearchPlayInfoData : public IDataDispose, public DataStore<SearchPlayInfoData> {
public:
    using Player = std::shared_ptr<UserNameInfo>;
    using Ids = std::vector<uint32_t>;

    // The player's `nData` that marks one already invited.
    static constexpr uint32_t INVITED = 2;

    // A player without initials: nothing when `list` or the invited list holds it; else into the
    // invited list or `list`, and filed.
    void updateInfo(const Player& vo);
    // A player with initials.
    void updateTemp(const Player& vo) { _temp.put(vo->idUser, vo); }
    Player getVo(uint32_t idUser) const;
    Player getTempData(uint32_t idUser) const { return _temp.get(idUser); }
    // `listTotal` becomes the players with initials, then `list`, then the invited.
    void contactTotal();
    // The player just invited leaves `list`.
    void removeAndAddHas(uint32_t idUser);
    // Drops the players without initials.
    void removeAll();
    void clearTempData() { _temp.clear(); }
    const Ids& list() const { return _list; }
    const Ids& listTotal() const { return _listTotal; }

    // A new search, once its request is sent: the lists are emptied and a
    // reply still held from an earlier search is dropped, so that its later
    // frames cannot mix into this one's.
    void newSearch();
    // The reply record a frame of `result` continues: for 2 and 3 the one
    // held from the frames before, else a new one. A frame of 2 holds it for
    // the next frame; 0 and 3 end the reply.
    std::shared_ptr<SearchUserReciveVo> replyFrame(uint32_t result);

    void dataDispose() override;

private:
    friend class DataStore<SearchPlayInfoData>;
    SearchPlayInfoData() = default;

    Ids _list;
    Ids _hasList;
    std::map<uint32_t, Player> _dic;
    KeyedList<uint32_t, UserNameInfo> _temp;
    Ids _listTotal;
    std::shared_ptr<SearchUserReciveVo> _heldReply;
};

}  // namespace game
