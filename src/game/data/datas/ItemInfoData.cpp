/*
 * Keeps the bag as a key list in arrival order beside a map from key to stack, with per-type
 * totals, side lists and a revision counter. Adding and removing must keep all of them in step,
 * because queries read them separately: counts come from the totals, ordered scans from the key
 * list, records from the map. Side lists are sorted and tidied only when they are read. A stored
 * stack is never changed, only replaced as a whole.
 */
#include "game/data/datas/ItemInfoData.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <tuple>

#include "game/data/MyStaticData.h"
#include "game/data/tables/ItemCfgLogic.h"
#include "game/data/type/ItemHeaderType.h"

namespace game {

namespace {

// The gem kind of an item type from its star-attribute row; none without a row.
std::optional<uint32_t> gemTypeOf(uint32_t itemType) {
    auto store = MyStaticData::current();
    // Without a configuration store the answer is the same as without a row.
    auto row = store ? store->itemStarAttr.get(itemType) : nullptr;
    return row ? std::optional<uint32_t>(row->gemtype) : std::nullopt;
}

}  // namespace

void ItemInfoData::addItemVo(const ItemVo& vo) {
    const std::string key = vo.id.toString();
    // The limit is asked only about new keys, so a full bag still takes updates of the stacks it
    // holds.
    if (!_ids.contains(key) && !_limit.admits(_ids.size())) return;
    _ids.add(key);
    if (vo.header() == ItemHeaderType::ITEMTYPE_GEM) {
        _gemList.add(key);
        // A gem without a star-attribute row is filed in no kind list.
        if (auto gemType = gemTypeOf(vo.itemType))
            if (KeyList* kind = gemKindList(*gemType)) kind->add(key);
    }
    if (vo.header() == ItemHeaderType::TEMTYPE_MATERIAL) _materialList.add(key);
    // For a new key this creates an empty pointer, which the tests below read as "no earlier
    // stack".
    auto& held = _itemDic[key];
    if (!held || held->itemType != vo.itemType || held->nData1 != vo.nData1 || held->nData2 != vo.nData2)
        ++_keysRevision;
    // The old amount must be taken off before `held` is replaced. A stack going from 5 to 8 raises
    // its type's total by 3; one that changes type moves its amount from one total to the other.
    if (held) _amountByType[held->itemType] -= held->amount;
    _amountByType[vo.itemType] += vo.amount;
    held = std::make_shared<const ItemVo>(vo);
}

void ItemInfoData::addItemVos(const std::vector<ItemVo>& vos) {
    for (const auto& vo : vos) addItemVo(vo);
}

void ItemInfoData::removeItemVo(const ItemVo* vo) {
    if (!vo) return;
    const std::string key = vo->id.toString();
    if (!_ids.contains(key)) return;
    ++_keysRevision;
    for (KeyList* list : {&_ids, &_gemList, &_armyGemList, &_attackGemList, &_resourceGemList, &_otherGemList,
                          &_materialList})
        list->remove(key);
    if (auto held = _itemDic.find(key); held != _itemDic.end()) {
        // The held stack's type and amount are subtracted, not those of `vo`, which may differ.
        // The type's entry stays in the totals, at 0 after its last stack.
        _amountByType[held->second->itemType] -= held->second->amount;
        _itemDic.erase(held);
    }
}

void ItemInfoData::removeItemVos(const std::vector<ItemVo>& vos) {
    for (const auto& vo : vos) removeItemVo(&vo);
}

std::shared_ptr<const ItemVo> ItemInfoData::getItemVoById(const std::string& id) const {
    auto it = _itemDic.find(id);
    return it == _itemDic.end() ? nullptr : it->second;
}

uint32_t ItemInfoData::getItemNumByType(uint32_t type) const {
    auto it = _amountByType.find(type);
    if (it == _amountByType.end()) return 0;
    // The 64-bit total is capped, not cut: 4294967295 + 10 is reported as 4294967295, where a
    // plain cast would give 9.
    return static_cast<uint32_t>(std::min<uint64_t>(it->second, std::numeric_limits<uint32_t>::max()));
}

std::shared_ptr<const ItemVo> ItemInfoData::getItemVoByType(uint32_t type, uint32_t data1,
                                                            uint32_t data2) const {
    for (const auto& key : _ids.keys()) {
        auto vo = getItemVoById(key);
        if (vo && vo->itemType == type && vo->nData1 == data1 && (data2 == 0 || vo->nData2 == data2))
            return vo;
    }
    return nullptr;
}

ItemInfoData::Keys ItemInfoData::getIdsBySubType(uint32_t subType) const {
    std::vector<std::shared_ptr<const ItemVo>> shown;
    for (const auto& key : _ids.keys()) {
        auto vo = getItemVoById(key);
        auto row = vo ? ItemCfgLogic::getItemCfgVoByVimmoId(vo->itemType) : nullptr;
        // A stack without an item row, or whose row has `showpackage` 0, is left off the page.
        if (row && row->subType == subType && row->showpackage != 0) shown.push_back(vo);
    }
    // Stacks equal in all three values stay in order of arrival.
    std::stable_sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) {
        return std::tie(a->itemType, a->nData1, a->nData2) < std::tie(b->itemType, b->nData1, b->nData2);
    });
    Keys keys;
    for (const auto& vo : shown) keys.push_back(vo->id.toString());
    return keys;
}

std::vector<int32_t> ItemInfoData::getTypeData(uint32_t itemType) const {
    std::vector<int32_t> data;
    for (const auto& key : _ids.keys()) {
        auto vo = getItemVoById(key);
        if (vo && vo->itemType == itemType) data.push_back(static_cast<int32_t>(vo->nData1));
    }
    return data;
}

void ItemInfoData::removeGemList(const std::vector<ItemVo>& vos) {
    for (const auto& vo : vos) {
        // Works on the totals, so the stacks must have left the bag first: while any amount of the
        // type remains, the key stays in the gem lists.
        if (getItemNumByType(vo.itemType) != 0) continue;
        const std::string key = vo.id.toString();
        for (KeyList* list : {&_gemList, &_armyGemList, &_attackGemList, &_resourceGemList, &_otherGemList})
            list->remove(key);
    }
}

void ItemInfoData::dispose() {
    for (KeyList* list : {&_ids, &_gemList, &_armyGemList, &_attackGemList, &_resourceGemList, &_otherGemList,
                          &_materialList})
        list->clear();
    _itemDic.clear();
    _amountByType.clear();
    // Counted on, not reset: a list read before the clear must not match the bag after it.
    ++_keysRevision;
}

const ItemInfoData::Keys& ItemInfoData::sortedSideList(KeyList& list) {
    // Has to come before the sort, whose comparison uses `at` and would throw for a key without a
    // stack.
    list.removeIf([&](const std::string& key) { return !_itemDic.count(key); });
    list.sort([&](const std::string& a, const std::string& b) {
        return _itemDic.at(a)->itemType < _itemDic.at(b)->itemType;
    });
    return list.keys();
}

ItemInfoData::KeyList* ItemInfoData::gemKindList(uint32_t gemType) {
    switch (gemType) {
        case GEM_ARMY:
            return &_armyGemList;
        case GEM_ATTACK:
            return &_attackGemList;
        case GEM_RESOURCE:
            return &_resourceGemList;
        case GEM_OTHER:
            return &_otherGemList;
        default:
            // An unknown kind has no list; such a gem is still in the list of all gems.
            return nullptr;
    }
}

}  // namespace game
