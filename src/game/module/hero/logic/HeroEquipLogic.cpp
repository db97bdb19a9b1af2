/*
 * Answers yes-or-no questions about equipment by looking pieces up at each call, without caching.
 * The kind queries take their keys from HeroLogic and resolve them in EquipInfoData, while the gem
 * checks read only the piece passed in.
 */
#include "game/module/hero/logic/HeroEquipLogic.h"

#include <algorithm>

#include "game/data/datas/equip/EquipInfoData.h"
#include "game/module/forge/logic/ForgeLogic.h"
#include "game/module/hero/logic/HeroLogic.h"

namespace game {

HeroEquipLogic& HeroEquipLogic::getInstance() {
    static HeroEquipLogic instance;
    return instance;
}

HeroEquipLogic::Keys& HeroEquipLogic::getRankEquip(Keys& keys) {
    return EquipInfoData::getInstance().getRankEquip(keys);
}

bool HeroEquipLogic::hasMountBo(const EquipInfoVo& piece) {
    return std::any_of(piece.nGemType.begin(), piece.nGemType.end(), [](int32_t gem) { return gem != 0; });
}

bool HeroEquipLogic::canMount(const EquipInfoVo& piece, int32_t gemType) {
    // Integer division drops the last two digits: 301 and 315 both give family 3, so one piece
    // can't hold both.
    const int32_t family = gemType / 100;
    // An empty slot has family 0, which no gem has.
    return std::none_of(piece.nGemType.begin(), piece.nGemType.end(),
                        [family](int32_t gem) { return gem != 0 && gem / 100 == family; });
}

bool HeroEquipLogic::hasTypeEquip(uint32_t kind) {
    const auto* keys = HeroLogic::getNeedEquipList(kind);
    return keys && !keys->empty();
}

bool HeroEquipLogic::hasUpLevel(uint32_t kind, uint32_t color) {
    const auto* keys = HeroLogic::getNeedEquipList(kind);
    if (!keys) return false;
    for (const std::string& key : *keys) {
        auto piece = EquipInfoData::getInstance().getEquipInfoVo(key);
        // A key without a piece, or a piece without a forge row, is passed over. Equal colour
        // doesn't count.
        auto row = piece ? ForgeLogic::getEquipIdVo(piece->idEquipType) : nullptr;
        if (row && row->color > color) return true;
    }
    return false;
}

}  // namespace game
