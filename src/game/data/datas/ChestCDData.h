#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/datas/DataStore.h"
#include "game/data/datas/KeyedList.h"
#include "game/data/vo/chest/ChestCDDataVo.h"
#include "game/data/vo/chest/ChestCDInfoReceiveVo.h"

namespace game {

// The timed chest's content, one entry per item type in arrival order, and
// the activity chests waiting to be collected, by id, the earliest ending
// first. The timed chest's countdown lives in the player record.
class ChestCDData : public IDataDispose, public DataStore<ChestCDData> {
public:
    using Entry = std::shared_ptr<ChestCDDataVo>;
    using ActChest = std::shared_ptr<ChestCDInfoReceiveVo>;

    void updateChest(const Entry& entry) { _chest.put(entry->idItemType, entry); }
    Entry getChestCDDataVo(uint32_t itemType) const { return _chest.get(itemType); }
    void remove() { _chest.clear(); }
    const std::vector<uint32_t>& list() const { return _chest.keys(); }

    // Keeps the chest under its id and keeps the list ordered by end time.
    void updateActChest(const ActChest& vo);
    ActChest getActChestCDDataVo(uint32_t id) const { return _actChests.get(id); }
    void removeAct() { _actChests.clear(); }
    void removeCurAct(uint32_t id) { _actChests.remove(id); }
    // Orders the activity chests by end time; equal ends keep their order.
    void rankActList();
    const std::vector<uint32_t>& listAct() const { return _actChests.keys(); }

    // Toasts the timed chest's first entry: its amount with its item's icon;
    // nothing while the chest is empty.
    void show() const;

    void dataDispose() override {
        remove();
        removeAct();
    }

private:
    friend class DataStore<ChestCDData>;
    ChestCDData() = default;

    KeyedList<uint32_t, ChestCDDataVo> _chest;
    KeyedList<uint32_t, ChestCDInfoReceiveVo> _actChests;
};

}  // namespace game
