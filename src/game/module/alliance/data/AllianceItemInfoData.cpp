/*
 * Keeps the wishes in step with an index by good: a wish enters both through update and leaves
 * both through remove or clear. The player's own changes build a wish line locally and take the
 * same path as received lines. The usage and purchase records stand apart from the wishes and are
 * emptied with them in dataDispose.
 */
#include "game/module/alliance/data/AllianceItemInfoData.h"

#include "game/data/CityData.h"

namespace game {

// Type 3, data 7 and 0, signer Ann and amount 5 give "3_7_0_Ann_5". The count and time stay out of
// the key, so a later line of the same signer for the same good replaces the earlier one, and a
// withdrawing line finds the wish it ends.
std::string AllianceItemInfoData::key(const AllianceItemSignVo& vo) {
    return std::to_string(vo.idItemType) + "_" + std::to_string(vo.nItemData1) + "_" +
           std::to_string(vo.nItemData2) + "_" + vo.szSignerName + "_" + std::to_string(vo.nConfigCount);
}

AllianceItemSignVo AllianceItemInfoData::ownWish(uint32_t type, uint32_t data1, uint32_t data2,
                                                 uint32_t configCount) {
    AllianceItemSignVo vo;
    vo.idItemType = type;
    vo.nItemData1 = data1;
    vo.nItemData2 = data2;
    vo.nConfigCount = configCount;
    // Making and withdrawing a wish both take the name from here, so for one city name their keys
    // agree. Without city data the name is empty.
    vo.szSignerName = CityData::cityDataFull ? CityData::cityDataFull->cityName : std::string();
    return vo;
}

AllianceItemInfoData::Good AllianceItemInfoData::goodOf(const AllianceItemSignVo& vo) {
    return {vo.idItemType, vo.nItemData1, vo.nItemData2, vo.nConfigCount};
}

void AllianceItemInfoData::update(const Line& vo) {
    if (!vo) return;
    const std::string wishKey = key(*vo);
    if (vo->nCount == AllianceItemSignVo::WITHDRAWN) {
        remove(wishKey);
        return;
    }
    // A key held before names the same good (the good is part of the key).
    if (_wishes.put(wishKey, vo)) _byGood[goodOf(*vo)].push_back(wishKey);
}

void AllianceItemInfoData::remove(const std::string& wishKey) {
    // The record is fetched before it is removed, because its good is needed to find the index
    // entry.
    const Line held = _wishes.get(wishKey);
    if (!held || !_wishes.remove(wishKey)) return;
    auto it = _byGood.find(goodOf(*held));
    if (it == _byGood.end()) return;
    std::erase(it->second, wishKey);
    // A good without wishes has no entry, so a failed find means zero wishes.
    if (it->second.empty()) _byGood.erase(it);
}

void AllianceItemInfoData::clear() {
    _wishes.clear();
    _byGood.clear();
}

void AllianceItemInfoData::changeSign(uint32_t idData1, uint32_t nData1, uint32_t nData2,
                                      uint32_t nConfigCount) {
    update(std::make_shared<AllianceItemSignVo>(ownWish(idData1, nData1, nData2, nConfigCount)));
}

void AllianceItemInfoData::changeCancelSign(uint32_t idData1, uint32_t nData1, uint32_t nData2,
                                            uint32_t nConfigCount) {
    remove(key(ownWish(idData1, nData1, nData2, nConfigCount)));
}

void AllianceItemInfoData::clearSingleGood(uint32_t nItemType, uint32_t nItemData1, uint32_t nItemData2,
                                           uint32_t nConfigCount) {
    auto it = _byGood.find(Good{nItemType, nItemData1, nItemData2, nConfigCount});
    if (it == _byGood.end()) return;
    // Works on a copy, since remove erases from the indexed list and drops it with its last key.
    const auto keys = it->second;
    for (const std::string& wishKey : keys) remove(wishKey);
}

AllianceItemInfoData::SignSummary AllianceItemInfoData::getSignItemLengthAndIsSign(
    uint32_t nItemType, uint32_t nItemData1, uint32_t nItemData2, uint32_t nConfigCount,
    const std::optional<std::string>& szName) const {
    SignSummary summary;
    auto it = _byGood.find(Good{nItemType, nItemData1, nItemData2, nConfigCount});
    if (it == _byGood.end()) return summary;
    for (const std::string& wishKey : it->second) {
        const Line vo = _wishes.get(wishKey);
        if (!vo) continue;
        // The break goes before each name but the first, so two signers give "A\nB" with no
        // trailing line.
        if (summary.length++ > 0) summary.names += "\n";
        summary.names += vo->szSignerName;
        if (szName && vo->szSignerName == *szName) summary.isSign = true;
    }
    return summary;
}

void AllianceItemInfoData::dataDispose() {
    clear();
    clearRecord();
    clearBoughtRecord();
}

}  // namespace game
