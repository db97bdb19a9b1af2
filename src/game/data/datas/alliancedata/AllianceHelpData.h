#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/data/datas/DataStore.h"
#include "game/data/datas/KeyedList.h"
#include "game/data/datas/StoreLimit.h"
#include "game/data/vo/alliancevo/AllianceHelpInfo.h"

namespace game {

// The open help requests of the player's alliance, by the decimal text of
// their id: the player's own requests first (the latest foremost), the
// others in arrival order; with the player's help contribution. New requests
// beyond `MAX_REQUESTS` are refused, one line a burst.
class AllianceHelpData : public IDataDispose, public DataStore<AllianceHelpData> {
public:
    // An alliance's members have a few queues each to ask help for: far fewer requests than this.
    static constexpr size_t MAX_REQUESTS = StoreLimit::PAGE;

    uint32_t nContribution = 0;
    uint32_t nContributionUpperLimit = 0;

    // Files the request; a new one of the player's own is put first.
    void pushOne(const AllianceHelpInfo& info);
    void removeOne(const UInt64& id) { _requests.remove(id.toString()); }
    // The request at that position; null outside the list.
    std::shared_ptr<const AllianceHelpInfo> getOne(size_t position) const { return _requests.at(position); }
    size_t length() const { return _requests.size(); }
    // The positions 0 to n - 1, the rows of the help list.
    std::vector<size_t> list() const;
    void removeAll() { _requests.clear(); }

    // The requests and the contribution go.
    void dataDispose() override;

private:
    friend class DataStore<AllianceHelpData>;
    AllianceHelpData() = default;

    KeyedList<std::string, AllianceHelpInfo> _requests;
    StoreLimit _limit{"alliance help requests", MAX_REQUESTS};
};

}  // namespace game
