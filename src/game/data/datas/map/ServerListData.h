#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/datas/DataStore.h"
#include "game/data/vo/map/ServerListVo.h"

namespace game {

// The kingdom list and the cross-kingdom war: the kingdoms in order of
// arrival, those at war, and the war's phase.
class ServerListData : public IDataDispose, public DataStore<ServerListData> {
public:
    static constexpr uint32_t STATE_FIGHTING = 3;

    // Appends the kingdom unless it is listed; a listed record stays.
    void add(const ServerListVo& kingdom);
    // Removes the kingdom, if listed.
    void del(const ServerListVo& kingdom);
    // Replaces the listed record of the kingdom; appends nothing.
    void update(const ServerListVo& kingdom);
    const std::vector<ServerListVo>& getList() const { return _list; }

    // Replaces the war list's record of the kingdom, or appends it.
    void addKVK(const ServerListVo& kingdom);
    void delKvK(const ServerListVo& kingdom);
    const std::vector<ServerListVo>& getKvKList() const { return _listKvK; }

    // A kingdom of either list has this entrance address and port.
    bool listsAddress(const std::string& ip, uint32_t port) const;

    // Empties both lists.
    void clear();
    // Before the entries of a kingdom-list frame: the first frame of an
    // answer empties the list, its later frames add to it.
    void beginListFrame(bool lastFrame) {
        if (!_listOpen) _list.clear();
        _listOpen = !lastFrame;
    }
    // The list is asked again: an answer cut off before its last frame is
    // not continued by the next one.
    void listRequested() { _listOpen = false; }

    // False only while the war is fighting and the kingdom on view on the
    // country map is at war.
    bool cannotFight() const;
    // 2 when that kingdom alone holds the most war points, else 0.
    uint32_t getWin(uint32_t serverGroup) const;

    // The war's phase (STATE_FIGHTING while fighting is open) and the server
    // second its phase ends; set by every list reply.
    uint32_t state = 0;
    uint32_t leftTime = 0;
    // The last list reply offers to look at the player's own kingdom.
    bool canNoFei = false;
    // The kingdom list or the war panel is open; their state, not the account's.
    bool needUpdate = false;

    // Empties both lists and forgets the war's phase, which belongs to the
    // session's server, and any answer under way; `needUpdate` follows the
    // panels and stays.
    void dataDispose() override;

private:
    friend class DataStore<ServerListData>;
    ServerListData() = default;

    std::vector<ServerListVo> _list;
    std::vector<ServerListVo> _listKvK;
    // A kingdom-list answer has begun and its last frame has not come yet.
    bool _listOpen = false;
};

}  // namespace game
