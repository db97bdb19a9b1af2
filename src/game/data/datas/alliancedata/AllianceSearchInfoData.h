/*
 * Wraps a keyed list of search results, so that lookups, removal and the id list all work on the
 * same records. An update adds or replaces one alliance and leaves the rest, so earlier results
 * stay until `clear` or `remove` is called.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/datas/DataStore.h"
#include "game/data/datas/KeyedList.h"
#include "game/data/vo/alliancevo/AllianceSearchInfoVo.h"

namespace game {

// The alliances found by the last search by name, by alliance id in arrival order.
class AllianceSearchInfoData : public IDataDispose, public DataStore<AllianceSearchInfoData> {
public:
    // The record must not be null: its id is read to form the key.
    void update(const std::shared_ptr<AllianceSearchInfoVo>& vo) { _found.put(vo->idAlliance, vo); }
    void remove(uint32_t id) { _found.remove(id); }
    void clear() { _found.clear(); }
    std::shared_ptr<AllianceSearchInfoVo> getOne(uint32_t id) const { return _found.get(id); }
    const std::vector<uint32_t>& list() const { return _found.keys(); }

    void dataDispose() override { clear(); }

private:
    friend class DataStore<AllianceSearchInfoData>;
    AllianceSearchInfoData() = default;

    KeyedList<uint32_t, AllianceSearchInfoVo> _found;
};

}  // namespace game
