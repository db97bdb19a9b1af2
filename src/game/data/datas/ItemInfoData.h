#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/data/datas/DataStore.h"
#include "game/data/datas/OrderedKeys.h"
#include "game/data/datas/StoreLimit.h"
#include "game/data/vo/ItemVo.h"

namespace game {

// The player's bag: one stack per 64-bit id, keyed by the id's decimal text,
// with side lists of the gem stacks (all and by gem kind) and the material
// stacks for the forge. Filled by the item reply; views only read. A bag
// holds at most `MAX_STACKS` stacks: new ones beyond are refused, one line a burst.
class ItemInfoData : public IDataDispose, public DataStore<ItemInfoData> {
public:
    using Keys = std::vector<std::string>;

    // Far more stacks than the item kinds a bag page can show.
    static constexpr size_t MAX_STACKS = 5 * StoreLimit::PAGE;

    // Adds a stack, or replaces the stored one of the same id in its place.
    void addItemVo(const ItemVo& vo);
    void addItemVos(const std::vector<ItemVo>& vos);
    // Removes the stack of `vo`'s id from the bag and every side list; an
    // id not in the bag changes nothing.
    void removeItemVo(const ItemVo* vo);
    void removeItemVos(const std::vector<ItemVo>& vos);

    // The stack under the key, or null.
    std::shared_ptr<const ItemVo> getItemVoById(const std::string& id) const;
    // The total amount of all stacks of the item type.
    uint32_t getItemNumByType(uint32_t type) const;
    // The first stack, in key order, of that type and first data value and,
    // when `data2` is not 0, that second data value; null when none.
    std::shared_ptr<const ItemVo> getItemVoByType(uint32_t type, uint32_t data1, uint32_t data2 = 0) const;
    // The keys of the stacks shown on a bag page of that sub-type, sorted by
    // item type, then data1, then data2.
    Keys getIdsBySubType(uint32_t subType) const;
    // The first data value of each stack of the item type, in key order.
    std::vector<int32_t> getTypeData(uint32_t itemType) const;

    // The keys of all stacks in order of arrival.
    const Keys& ids() const { return _ids.keys(); }
    // Changes whenever a stack comes or goes, or changes its item (type or
    // data); a count's change leaves it, so that a list of the stacks' keys
    // is read again only when they may have changed.
    uint64_t keysRevision() const { return _keysRevision; }

    // Each side list, sorted in place by item type and returned itself;
    // keys without a stack are dropped first.
    const Keys& gemList() { return sortedSideList(_gemList); }
    const Keys& armyGemList() { return sortedSideList(_armyGemList); }
    const Keys& attackGemList() { return sortedSideList(_attackGemList); }
    const Keys& resourceGemList() { return sortedSideList(_resourceGemList); }
    const Keys& otherGemList() { return sortedSideList(_otherGemList); }
    const Keys& materialList() { return sortedSideList(_materialList); }
    // Sorts the gem list by item type, ascending, equal types keeping their order.
    void getRankGemList() { sortedSideList(_gemList); }
    // Drops from the gem lists the keys of those stacks whose item type the bag no longer holds.
    void removeGemList(const std::vector<ItemVo>& vos);

    // Before a full listing: empties the bag and the side lists.
    void clear() { dispose(); }
    void dispose();
    void dataDispose() override { dispose(); }

    static constexpr uint32_t GEM_ARMY = 0;
    static constexpr uint32_t GEM_ATTACK = 1;
    static constexpr uint32_t GEM_RESOURCE = 2;
    static constexpr uint32_t GEM_OTHER = 3;

private:
    friend class DataStore<ItemInfoData>;
    ItemInfoData() = default;

    using KeyList = OrderedKeys<std::string>;

    const Keys& sortedSideList(KeyList& list);
    KeyList* gemKindList(uint32_t gemType);

    KeyList _ids;
    std::unordered_map<std::string, std::shared_ptr<const ItemVo>> _itemDic;
    // Each item type's total over its stacks, kept as stacks come and go: asked once per row by long lists.
    std::unordered_map<uint32_t, uint64_t> _amountByType;
    KeyList _gemList;
    KeyList _armyGemList;
    KeyList _attackGemList;
    KeyList _resourceGemList;
    KeyList _otherGemList;
    KeyList _materialList;
    StoreLimit _limit{"bag", MAX_STACKS};
    uint64_t _keysRevision = 0;
};

}  // namespace game
