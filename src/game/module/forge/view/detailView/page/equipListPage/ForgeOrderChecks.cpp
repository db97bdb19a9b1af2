/*
 * Finds the first reason, if there is one, that a forge order for a recipe may not go. The checks
 * read shared stores and change nothing, and the first one that fails ends the run, so their order
 * decides which refusal is shown.
 */
#include "game/module/forge/view/detailView/page/equipListPage/ForgeOrderChecks.h"

#include "game/configs/database/vo/EquipCfgVo.h"
#include "game/data/CityData.h"
#include "game/data/datas/equip/EquipInfoData.h"
#include "game/module/forge/logic/ForgeLogic.h"

namespace game {

bool ForgeOrderChecks::bagFull() {
    const auto& player = CityData::player;
    const int64_t size = player ? player->equipBagNum : 0;
    // The comparison includes equality: 50 pieces with 50 places is full. Without a player the
    // capacity is 0, so even an empty list counts as full.
    return int64_t(EquipInfoData::getInstance().list().size()) >= size;
}

ForgeRefusal ForgeOrderChecks::check(const EquipCfgVo& row, bool gold, uint64_t price) {
    switch (ForgeLogic::judgeEquipHasBoResult(row)) {
        case ForgeLogic::PIECE_MISSING:
            return ForgeRefusal::PIECE_MISSING;
        case ForgeLogic::PIECE_HOLDS_GEMS:
            return ForgeRefusal::PIECE_HOLDS_GEMS;
        default:
            break;
    }
    const auto& player = CityData::player;
    if (!player || row.limit_lev > player->hero.lev) return ForgeRefusal::HERO_LEVEL;
    // Only rows with a life span above 0 need the research, looked up by the row's colour.
    if (row.life_span > 0 && !ForgeLogic::getAFKForgeBo(row.color)) return ForgeRefusal::RESEARCH;
    // Before the list the bag's size reads 0: that is not a full bag.
    if (!EquipInfoData::getInstance().isGetListBo) return ForgeRefusal::NO_LIST;
    if (bagFull()) return ForgeRefusal::BAG_FULL;
    // A balance equal to the price is enough.
    if (gold ? price > player->cash : price > player->coins) return ForgeRefusal::MONEY;
    return ForgeRefusal::NONE;
}

}  // namespace game
