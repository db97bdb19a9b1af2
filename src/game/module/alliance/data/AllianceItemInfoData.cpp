#include "game/module/alliance/data/AllianceItemInfoData.h"

#include "game/data/CityData.h"

namespace game {

std::string AllianceItemInfoData::key(const AllianceItemSignVo& vo) {
    return std::to_string(vo.idItemType) + "_" + std::to_string(vo.nItemData1) + "_" +
           std::to_string(vo.nItemData2) + "_" + vo.szSignerName + "_" + std::to_string(vo.nConfigCount);
}

bool AllianceItemInfoData::sameGood(const AllianceItemSignVo& vo, uint32_t type, uint32_t data1,
                                    uint32_t data2, uint32_t configCount) {
    return vo.idItemType == type && vo.nItemData1 == data1 && vo.nItemData2 == data2 &&
           vo.nConfigCount == configCount;
}

AllianceItemSignVo AllianceItemInfoData::ownWish(uint32_t type, uint32_t data1, uint32_t data2,
                                                 uint32_t configCount) {
    AllianceItemSignVo vo;
    vo.idItemType = type;
    vo.nItemData1 = data1;
    vo.nItemData2 = data2;
    vo.nConfigCount = configCount;
    vo.szSignerName = CityData::cityDataFull ? CityData::cityDataFull->cityName : std::string();
    return vo;
}

void AllianceItemInfoData::update(const Line& vo) {
    if (vo->nCount == AllianceItemSignVo::WITHDRAWN)
        _wishes.remove(key(*vo));
    else
        _wishes.put(key(*vo), vo);
}

void AllianceItemInfoData::changeSign(uint32_t idData1, uint32_t nData1, uint32_t nData2,
                                      uint32_t nConfigCount) {
    update(std::make_shared<AllianceItemSignVo>(ownWish(idData1, nData1, nData2, nConfigCount)));
}

void AllianceItemInfoData::changeCancelSign(uint32_t idData1, uint32_t nData1, uint32_t nData2,
                                            uint32_t nConfigCount) {
    _wishes.remove(key(ownWish(idData1, nData1, nData2, nConfigCount)));
}

void AllianceItemInfoData::clearSingleGood(uint32_t nItemType, uint32_t nItemData1, uint32_t nItemData2,
                                           uint32_t nConfigCount) {
    const auto keys = _wishes.keys();
    for (const std::string& wishKey : keys)
        if (sameGood(*_wishes.get(wishKey), nItemType, nItemData1, nItemData2, nConfigCount))
            _wishes.remove(wishKey);
}

AllianceItemInfoData::SignSummary AllianceItemInfoData::getSignItemLengthAndIsSign(
    uint32_t nItemType, uint32_t nItemData1, uint32_t nItemData2, uint32_t nConfigCount,
    const std::optional<std::string>& szName) const {
    SignSummary summary;
    for (const Line& vo : _wishes.records()) {
        if (!sameGood(*vo, nItemType, nItemData1, nItemData2, nConfigCount)) continue;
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
