#include "game/module/hero/logic/HeroLogic.h"

#include <array>

#include "game/configs/ItemCfgLogic.h"
#include "game/data/CityData.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/SkillInfoData.h"
#include "game/data/datas/equip/EquipInfoData.h"

namespace game {

namespace {

// The star attributes of that effect of one equipment or gem type, / 100.
double attributeValue(const MyStaticData& data, int64_t id, uint32_t effect) {
    auto row = data.itemStarAttr.get(id);
    if (!row) return 0;
    const std::array<std::pair<uint32_t, uint32_t>, 5> pairs = {{{row->attr_type1, row->attr_data1},
                                                                 {row->attr_type2, row->attr_data2},
                                                                 {row->attr_type3, row->attr_data3},
                                                                 {row->attr_type4, row->attr_data4},
                                                                 {row->attr_type5, row->attr_data5}}};
    double total = 0;
    for (const auto& [type, value] : pairs)
        if (type != 0 && type == effect) total += static_cast<double>(value) / 100;
    return total;
}

double skillPart(const MyStaticData& data, uint32_t effect) {
    double total = 0;
    const SkillInfoData& skills = SkillInfoData::getInstance();
    for (int32_t id : skills.getTypes()) {
        auto skill = skills.getSkillVoByType(static_cast<uint32_t>(id));
        auto row = skill ? data.skilltype.get(skill->type) : nullptr;
        if (!row || row->effecttype != effect || skill->level == 0) continue;
        auto level = data.skilltreecomm.get(int64_t{skill->type / 1000} * 1000 + skill->level);
        if (level) total += static_cast<double>(level->value) / 100;
    }
    return total;
}

double equipmentPart(const MyStaticData& data, uint32_t effect) {
    double total = 0;
    const EquipInfoData& equipment = EquipInfoData::getInstance();
    for (const std::string& id : equipment.hasEquipList()) {
        auto piece = equipment.getEquipInfoVo(id);
        auto row = piece ? data.equipment.get(piece->idEquipType) : nullptr;
        if (!row) continue;
        total += attributeValue(data, row->id, effect);
        for (int32_t gem : piece->nGemType) {
            if (gem == 0) continue;
            if (auto item = ItemCfgLogic::getItemCfgVoByVimmoId(static_cast<uint32_t>(gem)))
                total += attributeValue(data, item->id, effect);
        }
    }
    return total;
}

}  // namespace

std::vector<std::shared_ptr<const HeroIconCfgVo>> HeroLogic::getHeroIconList() {
    std::vector<std::shared_ptr<const HeroIconCfgVo>> rows;
    if (auto store = MyStaticData::current())
        for (const auto& entry : store->heroIcon) rows.push_back(entry.row);
    return rows;
}

std::string HeroLogic::getHeroUrl(uint32_t lookface, const std::string& suffix) {
    if (lookface == 0 && CityData::player) lookface = CityData::player->hero.lookface;
    auto store = MyStaticData::current();
    std::shared_ptr<const HeroIconCfgVo> row = store ? store->heroIcon.get(lookface) : nullptr;
    if (!row) return "";
    return row->catalog + "/" + std::to_string(row->icon) + suffix + ".img";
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
            return 0;
    }
}

double HeroLogic::getTotalEffevtValue(uint32_t effect) {
    auto data = MyStaticData::current();
    if (!data) return 0;
    return skillPart(*data, effect) + equipmentPart(*data, effect);
}

}  // namespace game
