/*
 * Keeps the granted titles in a keyed list and derives the player's bonus from them. Updates and
 * removals find a holder's title through `titleOf`, a scan in list order. The bonus joins the
 * stored titles with the static title table and the player's city id, and is 0 while either of
 * those is not loaded.
 */
#include "game/data/datas/TitleOperationInfoData.h"

#include "game/configs/database/vo/TitleOperationCfgVo.h"
#include "game/data/CityData.h"
#include "game/data/MyStaticData.h"

namespace game {

std::array<TitleOperationInfoData::Effect, 8> TitleOperationInfoData::effects(
    const TitleOperationCfgVo& row) {
    return {{{row.effecttype1, row.effectvalue1},
             {row.effecttype2, row.effectvalue2},
             {row.effecttype3, row.effectvalue3},
             {row.effecttype4, row.effectvalue4},
             {row.effecttype5, row.effectvalue5},
             {row.effecttype6, row.effectvalue6},
             {row.effecttype7, row.effectvalue7},
             {row.effecttype8, row.effectvalue8}}};
}

std::optional<uint32_t> TitleOperationInfoData::titleOf(uint32_t idOwner) const {
    for (uint32_t idTitle : _titles.keys())
        if (_titles.get(idTitle)->idOwner == idOwner) return idTitle;
    return std::nullopt;
}

void TitleOperationInfoData::update(const Title& vo) {
    // The old title goes before the new one is put, since `titleOf` would otherwise have two to
    // choose from: when holder 7 has title 2 and an unlisted title 5 arrives, 2 is removed, then 5
    // is added.
    if (!_titles.contains(vo->idTitle)) {
        if (auto held = titleOf(vo->idOwner)) _titles.remove(*held);
    }
    _titles.put(vo->idTitle, vo);
}

void TitleOperationInfoData::removeOne(uint32_t idOwner) {
    if (auto held = titleOf(idOwner)) _titles.remove(*held);
}

double TitleOperationInfoData::getTotalEffevtValue(uint32_t effectType) const {
    const auto store = MyStaticData::current();
    if (!store || !CityData::cityDataFull) return 0;
    const uint32_t own = CityData::cityDataFull->cityId;
    uint64_t sum = 0;
    for (const Title& title : _titles.records()) {
        if (title->idOwner != own) continue;
        auto row = store->titleoperation.get(title->idTitle);
        // A title without a configured row adds nothing.
        if (!row) continue;
        for (const auto& [type, value] : effects(*row))
            if (type == effectType) sum += value;
    }
    // Dividing after the sum keeps the fraction: values 250 and 75 give 3.25.
    return static_cast<double>(sum) / 100;
}

}  // namespace game
