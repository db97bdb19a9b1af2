#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "game/data/datas/DataStore.h"
#include "game/data/vo/alliancevo/MarketPlaceVo.h"

namespace game {

// The alliance members resources and troops can be sent to, by city id in
// order of first arrival; the player's own city is never among them. Emptied
// before each member-list query, so every answer rebuilds it.
class MarketPlaceData : public IDataDispose, public DataStore<MarketPlaceData> {
public:
    using Member = std::shared_ptr<MarketPlaceVo>;

    // Holds the member, replacing any record of that id; the player's own
    // city is ignored.
    void pushOne(const Member& member);
    void removeOne(const MarketPlaceVo& member);
    // The member of that city id, or null.
    Member getOne(uint32_t idMember) const;
    // The live list of member ids.
    const std::vector<uint32_t>& list() const { return _list; }

    void dataDispose() override;

private:
    friend class DataStore<MarketPlaceData>;
    MarketPlaceData() = default;

    std::map<uint32_t, Member> _dict;
    std::vector<uint32_t> _list;
};

}  // namespace game
