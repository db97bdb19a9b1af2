/*
 * Describes a stage's battle row and unpacks its list texts into typed entries. The row keeps the
 * raw texts, and each getter parses its text again on every call and returns a new vector that the
 * caller owns.
 */
#include "game/configs/database/vo/CheckPointDetailInfoCfgVo.h"

#include "game/configs/database/ConfigTextList.h"
#include "game/configs/database/RowFields.h"

namespace game {

const FieldTable& CheckPointDetailInfoCfgVo::fieldTable() const {
    return rowFields<
        CFG_FIELD(CheckPointDetailInfoCfgVo, id), CFG_FIELD(CheckPointDetailInfoCfgVo, name),
        CFG_FIELD(CheckPointDetailInfoCfgVo, des), CFG_FIELD(CheckPointDetailInfoCfgVo, catalog),
        CFG_FIELD(CheckPointDetailInfoCfgVo, icon), CFG_FIELD(CheckPointDetailInfoCfgVo, bossName),
        CFG_FIELD(CheckPointDetailInfoCfgVo, maxArmyNum), CFG_FIELD(CheckPointDetailInfoCfgVo, armyInfo),
        CFG_FIELD(CheckPointDetailInfoCfgVo, armyProp), CFG_FIELD(CheckPointDetailInfoCfgVo, awardInfo),
        CFG_FIELD(CheckPointDetailInfoCfgVo, ownerArmyInfo),
        CFG_FIELD(CheckPointDetailInfoCfgVo, costEnergy)>();
}

namespace {

// Shared by both troop getters, so enemy and player troops are read by the same rules. Entry order
// is kept and equal types are not merged.
std::vector<CfgArmyNum> armies(const std::string& text) {
    std::vector<CfgArmyNum> out;
    for (auto [type, count] : ConfigTextList::pairs(text)) out.push_back({type, count});
    return out;
}

}  // namespace

std::vector<CfgArmyNum> CheckPointDetailInfoCfgVo::armyInfoArr() const {
    return armies(armyInfo);
}

std::vector<CfgPropNum> CheckPointDetailInfoCfgVo::armyPropArr() const {
    std::vector<CfgPropNum> out;
    auto entries = ConfigTextList::pairs(armyProp);
    // The empty test must come first, because front() on an empty vector is undefined. Just the
    // first id decides: ids 0, 5 give no bonuses, while 5, 0 give both entries.
    if (entries.empty() || entries.front().first == 0) return out;
    for (auto [id, value] : entries) out.push_back({id, value});
    return out;
}

std::vector<CfgAwardId> CheckPointDetailInfoCfgVo::awardInfoArr() const {
    std::vector<CfgAwardId> out;
    // Awards are plain ids joined by "_", without counts, and an id of 0 is kept.
    for (uint32_t id : ConfigTextList::numbers(awardInfo, '_')) out.push_back({id});
    return out;
}

std::vector<CfgArmyNum> CheckPointDetailInfoCfgVo::ownerArmyInfoArr() const {
    return armies(ownerArmyInfo);
}

}  // namespace game
