#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "game/data/datas/DataStore.h"
#include "game/data/datas/StoreLimit.h"
#include "game/module/alliance/data/AllianceMemberListVo.h"

namespace game {

// The members of the player's alliance by user id, with one id list per
// rank (1 soldier to 5 leader), each in arrival order. An alliance holds
// at most the highest member limit of the player record (`allianceMemberMax`),
// or `MAX_MEMBERS` without one: new members beyond are refused, one line a burst.
class AllianceMemberListData : public IDataDispose, public DataStore<AllianceMemberListData> {
public:
    using Ids = std::vector<uint32_t>;

    static constexpr uint32_t MaxRank = 5;
    // The highest member limit of an alliance when no player record gives it.
    static constexpr size_t MAX_MEMBERS = 100;

    // Files the member under its rank, moving it out of the rank it held. A
    // rank outside 1 to 5 is refused with an error line.
    void update(const std::shared_ptr<AllianceMemberListVo>& vo);
    // Moves the member to the end of that rank's list: 1, or -1 for a rank
    // outside 1 to 5 or a user who is not a member.
    int32_t changeRank(uint32_t idUser, uint32_t targetRank);
    // Takes the member out of its rank and drops it; nothing for none.
    void remove(const std::shared_ptr<AllianceMemberListVo>& vo);
    // Drops every member; the rank lists are emptied in place.
    void clear();
    std::shared_ptr<AllianceMemberListVo> getOne(uint32_t idUser) const;
    // The live id list of a rank, which a page may reorder in place; an
    // empty list for a rank outside 1 to 5.
    Ids& getRankData(uint32_t rank);
    // How many ids at the head of a rank's list stand as the last `settle`
    // left them: ids filed into the rank since then stand after them, and
    // removals keep the order. A page that reorders a list in place settles it.
    size_t settledCount(uint32_t rank) const;
    void settle(uint32_t rank);

    void dataDispose() override { clear(); }

private:
    friend class DataStore<AllianceMemberListData>;
    AllianceMemberListData() = default;

    static bool validRank(uint32_t rank) { return rank >= 1 && rank <= MaxRank; }
    void leaveRank(const AllianceMemberListVo& vo);

    std::array<Ids, MaxRank> _ranks;
    std::array<size_t, MaxRank> _settled{};
    std::map<uint32_t, std::shared_ptr<AllianceMemberListVo>> _members;
    Ids _none;
    StoreLimit _limit{"alliance members", MAX_MEMBERS};
};

}  // namespace game
