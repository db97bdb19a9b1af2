/*
 * Gathers hero facts from the static tables, the player's record and the skill and equipment
 * stores, leaving bonus arithmetic to EffectTotals and portrait lookup to HeroIconCfgLogic. The
 * methods that scan tables here first test MyStaticData::current() and give an empty list, null or
 * 0 while it is null, so such an answer doesn't prove that a row is absent. For the property
 * sheet, getTypeVec supplies the group ids and getHeroIncreData then builds one group from each.
 */
#include "game/module/hero/logic/HeroLogic.h"

#include <algorithm>
#include <cmath>

#include "game/common/EffectTotals.h"
#include "game/configs/RowPicture.h"
#include "game/data/CityData.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/SkillInfoData.h"
#include "game/data/datas/equip/EquipInfoData.h"
#include "game/data/tables/HeroIconCfgLogic.h"
#include "game/data/tables/HeroLevelCfgLogic.h"
#include "game/data/type/TypeTexts.h"

namespace game {

std::vector<uint32_t> HeroLogic::getEquipRank() {
    // The index is the slot and the value is the kind, and the two don't run in step: index 3
    // holds kind 15, index 4 kind 14.
    return {12, 11, 13, 15, 14, 16, 17};
}

const std::vector<std::string>* HeroLogic::getNeedEquipList(uint32_t kind) {
    if (kind < EquipInfoData::FIRST_SLOT || kind > EquipInfoData::LAST_SLOT) return nullptr;
    // This points into the store, not at a copy. A caller that wants worn pieces first copies the
    // list, because HeroEquipLogic::getRankEquip reorders its argument.
    return &EquipInfoData::getInstance().slotKeys(kind);
}

uint32_t HeroLogic::getHeroAddLevExp(uint32_t level, uint32_t effectType) {
    if (auto data = MyStaticData::current())
        for (const auto& entry : data->herolvup)
            if (entry.row->level == level && entry.row->effecttype == effectType)
                return entry.row->effectvalue;
    return 0;
}

uint32_t HeroLogic::heroMaxLev() {
    return HeroLevelCfgLogic::topLevel();
}

std::shared_ptr<const HeroIconCfgVo> HeroLogic::getHeroIcon(uint32_t id) {
    return HeroIconCfgLogic::icon(id);
}

std::vector<std::shared_ptr<const HeroIconCfgVo>> HeroLogic::getHeroIconList(uint32_t) {
    std::vector<std::shared_ptr<const HeroIconCfgVo>> rows;
    if (auto data = MyStaticData::current())
        for (const auto& entry : data->heroIcon) rows.push_back(entry.row);
    return rows;
}

std::string HeroLogic::getHeroUrl(uint32_t lookface, const std::string& suffix) {
    // Before the player's record exists, 0 goes on to the lookup unchanged.
    if (lookface == 0 && CityData::player) lookface = CityData::player->hero.lookface;
    return HeroIconCfgLogic::url(lookface, suffix);
}

std::vector<std::shared_ptr<const IconChooseCfgVo>> HeroLogic::getIconList(uint32_t type) {
    std::vector<std::shared_ptr<const IconChooseCfgVo>> rows;
    if (auto data = MyStaticData::current())
        for (const auto& entry : data->iconChoose)
            if (entry.row->type == type) rows.push_back(entry.row);
    return rows;
}

std::shared_ptr<const IconChooseCfgVo> HeroLogic::getAllianceIconList(uint32_t id) {
    auto data = MyStaticData::current();
    return data ? data->iconChoose.get(id) : nullptr;
}

std::string HeroLogic::getAllianceUrl(uint32_t id) {
    auto row = getAllianceIconList(id);
    return row ? RowPicture::url(row->catalog, row->icon) : "";
}

std::vector<uint32_t> HeroLogic::getTypeVec() {
    // The linear search keeps groups in the order first met, which a sorted set would lose.
    std::vector<uint32_t> groups;
    if (auto data = MyStaticData::current())
        for (const auto& entry : data->heroProperty)
            if (std::find(groups.begin(), groups.end(), entry.row->typeId) == groups.end())
                groups.push_back(entry.row->typeId);
    return groups;
}

HeroLogic::IncreGroup HeroLogic::getHeroIncreData(uint32_t typeId) {
    IncreGroup group;
    auto data = MyStaticData::current();
    if (!data) return group;
    for (const auto& entry : data->heroProperty) {
        const HeroPropertyCfgVo& row = *entry.row;
        if (row.typeId != typeId) continue;
        IncreLine line;
        line.name = TypeTexts::dbName(row.name) + ":";
        // A plain-number line shows the total x 100: its whole hundredths, exactly.
        const int64_t hundredths = EffectTotals::heroHundredths(row.effect);
        // With 1250 hundredths, a nonzero showValue gives 1250 and a zero one gives 12.5.
        line.power =
            row.showValue != 0 ? static_cast<double>(hundredths) : static_cast<double>(hundredths) / 100;
        line.showV = row.showValue;
        group.lines.push_back(std::move(line));
        // Set again for each matching row, so the last one names the group. An unknown typeId
        // leaves the title and lines empty.
        group.title = TypeTexts::dbName(row.typeName);
    }
    return group;
}

double HeroLogic::getTotalEffevtValue(uint32_t effect) {
    return EffectTotals::hero(effect);
}

double HeroLogic::getEquipEffectValue(uint32_t effect) {
    return EffectTotals::heroEquipment(effect);
}

std::vector<HeroLogic::SkillAdd> HeroLogic::getAllSkill(const std::vector<std::string>& effectIds) {
    std::vector<SkillAdd> adds;
    auto data = MyStaticData::current();
    if (!data) return adds;
    const SkillInfoData& skills = SkillInfoData::getInstance();
    for (int32_t id : skills.getTypes()) {
        auto skill = skills.getSkillVoByType(static_cast<uint32_t>(id));
        auto row = skill ? data->skilltype.get(skill->type) : nullptr;
        if (!row) continue;
        // Effects are compared as text, so "7" matches effect 7 but "07" doesn't.
        const std::string effect = std::to_string(row->effecttype);
        if (std::find(effectIds.begin(), effectIds.end(), effect) == effectIds.end()) continue;
        const double value = EffectTotals::skillLevel(skill->type, skill->level);
        // Truncation goes towards zero: 12.9 becomes 12 and -12.9 becomes -12.
        adds.push_back({row->name, static_cast<int64_t>(std::trunc(value))});
    }
    return adds;
}

uint32_t HeroLogic::stateClass(uint32_t state) {
    switch (state) {
        case 1:
        case 6:
            return HERO_STATE_OK;
        case 2:
        case 5:
            return HERO_STATE_ARREST;
        case 3:
        case 4:
            return HERO_STATE_DEATH;
        default:
            // heroStateId() is also 0 before any state is recorded and after dataDispose, so 0
            // alone doesn't reveal an unknown state.
            return 0;
    }
}

}  // namespace game
