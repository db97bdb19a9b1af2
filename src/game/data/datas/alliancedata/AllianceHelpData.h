#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/data/datas/DataStore.h"
#include "game/data/vo/alliancevo/AllianceHelpInfo.h"

namespace game {

// The open help requests of the player's alliance, by the decimal text of
// their id: the player's own requests first (the latest foremost), the
// others in arrival order. The contribution values survive logout.
class AllianceHelpData : public IDataDispose, public DataStore<AllianceHelpData> {
public:
    uint32_t nContribution = 0;
    uint32_t nContributionUpperLimit = 0;

    void pushOne(const AllianceHelpInfo& info);
    // The request at that position; null outside the list.
    const AllianceHelpInfo* getOne(size_t position) const;
    size_t length() const { return _ids.size(); }
    void removeAll();

    void dataDispose() override { removeAll(); }

private:
    friend class DataStore<AllianceHelpData>;
    AllianceHelpData() = default;

    std::vector<std::string> _ids;
    std::map<std::string, AllianceHelpInfo> _infos;
};

}  // namespace game
