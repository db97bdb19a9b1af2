#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/datas/DataStore.h"
#include "game/data/datas/KeyedList.h"
#include "game/data/vo/information/StatisticsVo.h"

namespace game {

// The statistics lines of one player and of one alliance, by type in order
// of first arrival. Each side holds the lines of one reply: it is emptied at
// the first frame of a reply, so that neither the lines of an earlier player
// or alliance nor those of the reply's earlier frames are lost or mixed in.
class StatisticsInfoData : public IDataDispose, public DataStore<StatisticsInfoData> {
public:
    using Line = std::shared_ptr<StatisticsVo>;

    static constexpr uint32_t USER = 1;      // the action of a player's lines
    static constexpr uint32_t ALLIANCE = 2;  // the action of an alliance's lines

    void updataUserData(const Line& vo) { _user.put(vo->nType, vo); }
    void updataAllianceData(const Line& vo) { _alliance.put(vo->nType, vo); }
    Line getUserVo(uint32_t type) const { return _user.get(type); }
    Line getAllianceVo(uint32_t type) const { return _alliance.get(type); }
    const std::vector<uint32_t>& userStatisticsDataList() const { return _user.keys(); }
    const std::vector<uint32_t>& allianceStatisticsDataList() const { return _alliance.keys(); }
    void clearUserData() { _user.clear(); }
    void clearAllianceData() { _alliance.clear(); }

    // Before the lines of a frame of that action and result (0 complete, 2
    // more frames follow, 3 the last): the first frame of a reply empties its
    // side; later frames add to it.
    void beginReplyFrame(uint32_t action, uint32_t result);

    void dataDispose() override;

private:
    friend class DataStore<StatisticsInfoData>;
    StatisticsInfoData() = default;

    KeyedList<uint32_t, StatisticsVo> _user;
    KeyedList<uint32_t, StatisticsVo> _alliance;
    // A reply of that side has had frames and more are to come.
    bool _userReplyOpen = false;
    bool _allianceReplyOpen = false;
};

}  // namespace game
