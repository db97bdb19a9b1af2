/*
 * Files a copy of each reported buff under its item type and answers effect questions by looking
 * up the item rows at query time. The map is ordered, so scans run by ascending item type.
 */
#include "game/data/datas/IncrementData.h"

#include "game/data/tables/ItemCfgLogic.h"

namespace game {

void IncrementData::update(const ItemAddEffectVo& vo) {
    // A new object replaces the old one, so a pointer handed out earlier keeps its old values.
    _effects[vo.nItemType] = std::make_shared<ItemAddEffectVo>(vo);
}

void IncrementData::remove(const ItemAddEffectVo& vo) {
    _effects.erase(vo.nItemType);
}

std::shared_ptr<const ItemAddEffectVo> IncrementData::getTopEffect(uint32_t itemType) const {
    auto it = _effects.find(itemType);
    return it == _effects.end() ? nullptr : it->second;
}

std::shared_ptr<const ItemAddEffectVo> IncrementData::getOne(uint32_t sort, uint32_t effect) const {
    for (const auto& [type, vo] : _effects) {
        auto row = ItemCfgLogic::getItemCfgVoByVimmoId(type);
        // With several matches the lowest item type wins.
        if (row && row->sort == sort && row->effecttype == effect) return vo;
    }
    return nullptr;
}

double IncrementData::getTotalEffevtValue(uint32_t effect) const {
    // Summed in whole hundredths, then divided once.
    uint64_t hundredths = 0;
    for (const auto& [type, vo] : _effects) {
        auto row = ItemCfgLogic::getItemCfgVoByVimmoId(type);
        if (row && row->effecttype == effect) hundredths += vo->nItemData1;
    }
    // Values of 1250 and 275 sum to 1525 and give 15.25; the cast keeps the fraction.
    return static_cast<double>(hundredths) / 100;
}

std::string IncrementData::buffIcon() const {
    for (uint32_t type : TOP_INCREMENT) {
        if (!_effects.count(type)) continue;
        // A held buff without a row is passed over, and the next preferred type gets its turn.
        if (auto row = ItemCfgLogic::getItemCfgVoByVimmoId(type))
            return row->catalog + "/" + std::to_string(row->icon) + ".img";
    }
    return {};
}

}  // namespace game
