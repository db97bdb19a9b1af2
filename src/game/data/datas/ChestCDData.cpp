/*
 * Keeps the activity chests ordered by end time, sorting again after each one stored, and turns
 * the first entry of the timed chest into a toast.
 */
#include "game/data/datas/ChestCDData.h"

#include "game/data/tables/ItemCfgLogic.h"
#include "game/data/type/TypeTexts.h"
#include "game/interfaces/ToastHooks.h"

namespace game {

void ChestCDData::updateActChest(const ActChest& vo) {
    _actChests.put(vo->nData, vo);
    rankActList();
}

void ChestCDData::rankActList() {
    _actChests.sortKeys(
        [](const ChestCDInfoReceiveVo& a, const ChestCDInfoReceiveVo& b) { return a.nEndTime < b.nEndTime; });
}

void ChestCDData::show() const {
    Entry first = _chest.at(0);
    if (!first) return;
    std::string words;
    std::string icon;
    // Without an item row the toast still appears, with its amount and icon left empty.
    if (auto row = ItemCfgLogic::getItemCfgVoByVimmoId(first->idItemType)) {
        words = std::to_string(first->nItemAmount);
        icon = ItemCfgLogic::iconUrl(*row);
    }
    ToastHooks::hintIcons({{icon, 1, {}}}, words, TypeTexts::word("tempWord21"));
}

}  // namespace game
