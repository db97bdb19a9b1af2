/*
 * Adds up the bonus of one effect from research, hero skills, worn equipment, city buildings or a
 * general's level. Table values are whole hundredths of a percent point; they are summed as
 * integers and divided by 100 only on return, so no rounding error builds up. The hero methods and
 * skillLevel share the helpers at the top. Nothing is cached: each call walks the current tables
 * and stores again, and absent data counts as 0.
 */
#include "game/common/EffectTotals.h"

#include <array>
#include <string>
#include <utility>

#include "game/common/AltarLogic.h"
#include "game/common/BuildEffectLogic.h"
#include "game/configs/database/vo/GeneralUpLevCfgVo.h"
#include "game/data/CityData.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/SkillInfoData.h"
#include "game/data/datas/TechInfoData.h"
#include "game/data/datas/equip/EquipInfoData.h"
#include "game/data/tables/GeneralCfgLogic.h"
#include "game/data/tables/ItemCfgLogic.h"
#include "game/data/type/BuildType.h"

namespace game {

namespace {

// A research level row stands under id * 100 + level.
constexpr uint32_t LEVEL_KEY = 100;

// Technology 31 at level 4 has key 3104. The product is taken in 64 bits, so a large id cannot
// wrap.
int64_t levelKey(uint32_t techId, uint32_t level) {
    return int64_t{techId} * LEVEL_KEY + level;
}

// The star attributes of that effect of one equipment or gem type, in
// hundredths of a percent point.
int64_t attributeValue(const MyStaticData& data, int64_t id, uint32_t effect) {
    auto row = data.itemStarAttr.get(id);
    if (!row) return 0;
    const std::array<std::pair<uint32_t, uint32_t>, 5> pairs = {{{row->attr_type1, row->attr_data1},
                                                                 {row->attr_type2, row->attr_data2},
                                                                 {row->attr_type3, row->attr_data3},
                                                                 {row->attr_type4, row->attr_data4},
                                                                 {row->attr_type5, row->attr_data5}}};
    int64_t total = 0;
    // Type 0 never matches, even when effect 0 is asked for. Several slots with the same effect
    // add up.
    for (const auto& [type, value] : pairs)
        if (type != 0 && type == effect) total += value;
    return total;
}

// Skills of one curve share the thousands of their ids.
constexpr uint32_t SKILL_CURVE = 1000;

// The "skilltreecomm" value of one skill at one level, in hundredths.
int64_t skillHundredths(const MyStaticData& data, uint32_t skillId, uint32_t level) {
    if (level == 0) return 0;
    // The integer division drops the last three digits of the id: skill 12345 at level 7 reads row
    // 12007. Level 0 has left already, since it would read the bare base key.
    auto row = data.skilltreecomm.get(int64_t{skillId / SKILL_CURVE} * SKILL_CURVE + level);
    return row ? int64_t{row->value} : 0;
}

int64_t skillPart(const MyStaticData& data, uint32_t effect) {
    int64_t total = 0;
    const SkillInfoData& skills = SkillInfoData::getInstance();
    for (int32_t id : skills.getTypes()) {
        auto skill = skills.getSkillVoByType(static_cast<uint32_t>(id));
        auto row = skill ? data.skilltype.get(skill->type) : nullptr;
        // The skill's type row decides which effect it serves; its level only picks the amount
        // from the curve.
        if (!row || row->effecttype != effect) continue;
        total += skillHundredths(data, skill->type, skill->level);
    }
    return total;
}

int64_t equipmentPart(const MyStaticData& data, uint32_t effect) {
    int64_t total = 0;
    const EquipInfoData& equipment = EquipInfoData::getInstance();
    for (const std::string& id : equipment.hasEquipList()) {
        auto piece = equipment.getEquipInfoVo(id);
        auto row = piece ? data.equipment.get(piece->idEquipType) : nullptr;
        // A piece without a row is left out together with its gems.
        if (!row) continue;
        total += attributeValue(data, row->id, effect);
        for (int32_t gem : piece->nGemType) {
            if (gem == 0) continue;
            // A gem is first resolved to its item row, whose id then keys the same star attribute
            // table as the pieces. A gem of 0 or without an item row adds nothing.
            if (auto item = ItemCfgLogic::getItemCfgVoByVimmoId(static_cast<uint32_t>(gem)))
                total += attributeValue(data, item->id, effect);
        }
    }
    return total;
}

}  // namespace

double EffectTotals::research(uint32_t effect) {
    auto data = MyStaticData::current();
    const TechInfoData::List* techs = TechInfoData::getInstance().techList();
    if (!data || !techs) return 0;
    uint64_t total = 0;
    for (const auto& tech : *techs) {
        if (!tech || tech->level == 0) continue;
        auto current = data->techTreeUplev.get(levelKey(tech->id, tech->level));
        // The row of the current level alone decides whether the technology counts for this
        // effect.
        if (!current || current->effecttype != effect) continue;
        // Values are per level, not running totals, so they are added from level 1 up: 100, 150
        // and 200 at level 3 give 450, returned as 4.5. A level without a row is passed over.
        for (uint32_t level = 1; level <= tech->level; ++level)
            if (auto row = data->techTreeUplev.get(levelKey(tech->id, level))) total += row->effectvalue;
    }
    return static_cast<double>(total) / 100;
}

int64_t EffectTotals::heroHundredths(uint32_t effect) {
    auto data = MyStaticData::current();
    if (!data) return 0;
    // Stays in integers for callers that need the exact total; hero divides this same sum.
    return skillPart(*data, effect) + equipmentPart(*data, effect);
}

double EffectTotals::hero(uint32_t effect) {
    return static_cast<double>(heroHundredths(effect)) / 100;
}

double EffectTotals::heroEquipment(uint32_t effect) {
    auto data = MyStaticData::current();
    return data ? static_cast<double>(equipmentPart(*data, effect)) / 100 : 0;
}

double EffectTotals::skillLevel(uint32_t skillId, uint32_t level) {
    auto data = MyStaticData::current();
    return data ? static_cast<double>(skillHundredths(*data, skillId, level)) / 100 : 0;
}

double EffectTotals::city(uint32_t effect) {
    if (!CityData::cityDataFull) return 0;
    // Asked once, so that one answer holds for the whole sum. The getInstance call also installs
    // the altar's award source if the instance did not exist yet.
    const bool altarActive = AltarLogic::getInstance().isActityAltar();
    uint64_t total = 0;
    for (const BuildDataVo& build : CityData::cityDataFull->buildData) {
        // An altar that is not active is skipped here, whereas
        // BuildEffectLogic::getBuildTypeAddEffctNum counts it regardless.
        if (build.type == BuildType::ALTAR && !altarActive) continue;
        auto row = BuildEffectLogic::getBuildLevelData(build.type, build.level);
        if (!row) continue;
        for (const auto& [type, value] : BuildEffectLogic::effectPairs(*row))
            if (type == effect) total += value;
    }
    return static_cast<double>(total) / 100;
}

double EffectTotals::general(uint32_t effect, uint32_t generalType, uint32_t level) {
    auto row = GeneralCfgLogic::getGeneralUpInfoBy(generalType, level);
    if (!row) return 0;
    uint32_t value = 0;
    // A later slot replaces an earlier one instead of adding to it: 300 and then 500 for the same
    // effect return 5, not 8.
    for (const auto& [type, slotValue] : row->effectSlots())
        if (type == effect) value = slotValue;
    return static_cast<double>(value) / 100;
}

}  // namespace game
