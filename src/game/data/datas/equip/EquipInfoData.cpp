/*
 * Keeps the player's equipment in one dictionary and repeats its keys in a total list, one list
 * per slot and a list of worn pieces. Adding, removing and clearing treat them together, because
 * readers take a key from a list and then look the piece up. Work on the total or slot lists also
 * raises a revision counter. Another player's pieces live in a separate list and dictionary, which
 * beginOtherFrame empties or keeps before more are added.
 */
#include "game/data/datas/equip/EquipInfoData.h"

#include <algorithm>

#include "game/data/MyStaticData.h"

namespace game {

namespace {

bool contains(const EquipInfoData::Keys& keys, const std::string& key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Whether the key was added.
bool appendOnce(EquipInfoData::Keys& keys, const std::string& key) {
    if (contains(keys, key)) return false;
    keys.push_back(key);
    return true;
}

void erase(EquipInfoData::Keys& keys, const std::string& key) {
    keys.erase(std::remove(keys.begin(), keys.end(), key), keys.end());
}

}  // namespace

void EquipInfoData::upDateEquipInfo(Piece vo) {
    if (!vo) return;
    const std::string key = vo->i64ID.toString();
    const uint32_t slot = vo->slot();
    bool added = appendOnce(_list, key);
    // `appendOnce` stands left of `|| added` so that it runs even when the total list has just
    // taken the key. A piece whose slot lies outside 11 to 17 gets no slot list and stays in the
    // total list alone.
    if (Keys* keys = slotList(slot)) added = appendOnce(*keys, key) || added;
    if (added) ++_keysRevision;
    // A piece already listed as worn skips this block and keeps its place. States other than worn
    // and bag leave the worn list as it is.
    if (vo->nState == EquipInfoVo::STATE_WORN && !contains(_hasEquipList, key)) {
        // The piece worn in that slot before comes off.
        std::erase_if(_hasEquipList, [&](const std::string& worn) {
            auto it = _dic.find(worn);
            return it != _dic.end() && it->second->slot() == slot;
        });
        _hasEquipList.push_back(key);
    } else if (vo->nState == EquipInfoVo::STATE_BAG) {
        erase(_hasEquipList, key);
    }
    // Moved last, because the id, slot and state are read from `vo` above and the pointer is null
    // afterwards.
    _dic[key] = std::move(vo);
}

void EquipInfoData::removeEquipInfoVo(const EquipInfoVo& vo) {
    // The key is copied first: `vo` may be the stored record itself, which the erase from the
    // dictionary can destroy.
    const std::string key = vo.i64ID.toString();
    ++_keysRevision;
    erase(_list, key);
    for (Keys& keys : _slotLists) erase(keys, key);
    erase(_hasEquipList, key);
    _dic.erase(key);
}

void EquipInfoData::findAndRemoveEquipInfoVo(const std::string& id) {
    // Hold the piece: removing it drops the store's reference.
    if (Piece piece = getEquipInfoVo(id)) removeEquipInfoVo(*piece);
}

void EquipInfoData::removeAllEquipInfoVo() {
    // The counter is raised, not reset, so a view that remembers an earlier number still notices
    // the change.
    ++_keysRevision;
    _list.clear();
    for (Keys& keys : _slotLists) keys.clear();
    _hasEquipList.clear();
    _dic.clear();
}

EquipInfoData::Piece EquipInfoData::getEquipInfoVo(const std::string& id) const {
    auto it = _dic.find(id);
    return it == _dic.end() ? nullptr : it->second;
}

uint32_t EquipInfoData::getEquipNum(uint32_t typeId) const {
    return static_cast<uint32_t>(std::count_if(
        _dic.begin(), _dic.end(), [&](const auto& entry) { return entry.second->idEquipType == typeId; }));
}

EquipInfoData::Keys EquipInfoData::getEquipTotalList(uint32_t equipId) const {
    Keys keys;
    // Walks the list and not the dictionary, which would give the keys sorted as text, "10" before
    // "9".
    for (const auto& key : _list) {
        auto piece = getEquipInfoVo(key);
        if (piece && piece->idEquipType == equipId) keys.push_back(key);
    }
    return keys;
}

void EquipInfoData::updateOtherEquipInfo(Piece vo) {
    if (!vo) return;
    const std::string key = vo->i64ID.toString();
    appendOnce(_otherEquipList, key);
    _dicOther[key] = std::move(vo);
}

void EquipInfoData::clearOtherEquipInfo() {
    _otherEquipList.clear();
    _dicOther.clear();
}

void EquipInfoData::beginOtherFrame(bool listFrame, bool lastFrame) {
    // For a list of two frames, the first finds the flag false, clears and sets it; the second
    // finds it true, keeps the pieces and resets it, so the next frame clears again.
    if (!_otherListOpen) clearOtherEquipInfo();
    _otherListOpen = listFrame && !lastFrame;
}

const EquipInfoData::Keys& EquipInfoData::slotKeys(uint32_t slot) const {
    // Static because a reference to it is returned and must outlive the call.
    static const Keys none;
    return slot >= FIRST_SLOT && slot <= LAST_SLOT ? _slotLists[slot - FIRST_SLOT] : none;
}

EquipInfoData::Piece EquipInfoData::getOtherVo(const std::string& id) const {
    auto it = _dicOther.find(id);
    return it == _dicOther.end() ? nullptr : it->second;
}

std::vector<int32_t> EquipInfoData::getAllStore(const std::vector<std::string>& arr) const {
    std::vector<int32_t> gems;
    auto store = MyStaticData::current();
    if (!store) return gems;
    for (const auto& key : _hasEquipList) {
        auto piece = getEquipInfoVo(key);
        if (!piece) continue;
        for (int32_t gemType : piece->nGemType) {
            // Empty holes (0) have no item row.
            auto item = store->item.get(gemType);
            auto star = item ? store->itemStarAttr.get(item->id) : nullptr;
            if (!star) continue;
            for (uint32_t attr :
                 {star->attr_type1, star->attr_type2, star->attr_type3, star->attr_type4, star->attr_type5}) {
                // Zero is skipped before the search, so even "0" among the wanted texts matches
                // nothing.
                if (attr == 0 || !contains(arr, std::to_string(attr))) continue;
                if (std::find(gems.begin(), gems.end(), gemType) == gems.end()) gems.push_back(gemType);
                // One wanted attribute is enough for a gem, so its remaining attributes are not
                // looked at.
                break;
            }
        }
    }
    return gems;
}

void EquipInfoData::dataDispose() {
    removeAllEquipInfoVo();
    clearOtherEquipInfo();
    _otherListOpen = false;
    isGetListBo = false;
}

EquipInfoData::Keys& EquipInfoData::getRankEquip(Keys& keys) const {
    for (size_t i = 0; i < keys.size(); ++i) {
        auto piece = getEquipInfoVo(keys[i]);
        // The rotation moves entry i to the front and shifts those before it by one; later entries
        // stay put, so the walk meets each key once. With b and d worn, a b c d becomes b a c d at
        // i = 1 and d b a c at i = 3.
        if (piece && piece->nState == 1)
            std::rotate(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(i),
                        keys.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    }
    return keys;
}

void EquipInfoData::rankSlotWornFirst(uint32_t slot) {
    if (Keys* keys = slotList(slot)) {
        getRankEquip(*keys);
        // Raised even if no key moved, since the ranking does not report whether it changed the
        // order.
        ++_keysRevision;
    }
}

EquipInfoData::Keys* EquipInfoData::slotList(uint32_t slot) {
    return slot >= FIRST_SLOT && slot <= LAST_SLOT ? &_slotLists[slot - FIRST_SLOT] : nullptr;
}

}  // namespace game
