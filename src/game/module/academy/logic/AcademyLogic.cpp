/*
 * Answers questions about researches by joining the static tables of MyStaticData, which describe
 * researches and their levels, with the records of TechInfoData, which hold the level the player
 * has reached. Nothing is cached here: the tables are fetched anew on each call, and while they
 * are absent the look-ups give null, zero or empty results. The category gate also depends on the
 * buildings known to CityLogic. Requests for the records leave through AcademyNetLogic, and views
 * are told to redraw through InterFaceManager.
 */
#include "game/module/academy/logic/AcademyLogic.h"

#include <algorithm>
#include <cstdio>

#include "game/common/EffectTotals.h"
#include "game/configs/database/vo/TechTreeCommCfgVo.h"
#include "game/configs/database/vo/TechTreeUplevCfgVo.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/TechInfoData.h"
#include "game/data/text/TimeUtils.h"
#include "game/data/type/BuildType.h"
#include "game/data/type/TypeTexts.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/ITechUpdate.h"
#include "game/module/academy/logic/AcademyNetLogic.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/city/panel/PanelTexts.h"

namespace game {

namespace {

constexpr uint32_t LEVEL_KEY = 100;
constexpr uint32_t SHOW_PERCENT = 0;
constexpr uint32_t SHOW_DURATION = 2;

// The id is widened before the multiplication, so a large one cannot overflow 32 bits. Research 12
// at level 3 gives 1203; levels must stay below 100, because level 100 would give 1300, a key in
// the range of research 13.
int64_t levelKey(uint32_t techId, uint32_t level) {
    return int64_t{techId} * LEVEL_KEY + level;
}

// Takes hundredths of a percent: 1234 becomes 12.34% and 5 becomes 0.05%, where the zero padding
// keeps the second decimal in place.
std::string percentText(uint64_t hundredths) {
    char text[32];
    std::snprintf(text, sizeof text, "%llu.%02llu%%", static_cast<unsigned long long>(hundredths / 100),
                  static_cast<unsigned long long>(hundredths % 100));
    return text;
}

}  // namespace

std::shared_ptr<const TechTreeCommCfgVo> AcademyLogic::getTechTreeCommCfgVo(uint32_t techId) {
    auto data = MyStaticData::current();
    return data ? data->techTreeComm.get(techId) : nullptr;
}

std::shared_ptr<const TechTreeUplevCfgVo> AcademyLogic::getTechLevelData(uint32_t techId, uint32_t level) {
    auto data = MyStaticData::current();
    if (!data) return nullptr;
    auto row = data->techTreeUplev.get(levelKey(techId, level));
    // A hit counts only if its own fields agree, since in a table keyed otherwise the same key may
    // belong to another research or level.
    if (row && row->techId == techId && row->level == level) return row;
    // Rows are keyed by id × 100 + level; a table keyed otherwise is scanned.
    for (const auto& entry : data->techTreeUplev)
        if (entry.row->techId == techId && entry.row->level == level) return entry.row;
    return nullptr;
}

std::shared_ptr<const TechTreeCommCfgVo> AcademyLogic::sameRowTechCfgVo(uint32_t row, uint32_t col,
                                                                        uint32_t category) {
    auto data = MyStaticData::current();
    if (!data) return nullptr;
    for (const auto& entry : data->techTreeComm)
        if (entry.row->techtype == category && entry.row->row == row && entry.row->col == col)
            return entry.row;
    return nullptr;
}

uint32_t AcademyLogic::getTechTypePreCityLev(uint32_t category) {
    auto data = MyStaticData::current();
    if (!data) return 0;
    for (const auto& entry : data->techTreeComm)
        if (entry.row->techtype == category) return entry.row->precitylev;
    return 0;
}

bool AcademyLogic::isTechTypeClosed(uint32_t category) {
    const uint32_t level = getTechTypePreCityLev(category);
    // Level 0 also comes back for an unknown category or absent tables, so both count as open.
    return level != 0 && !CityLogic::isHaveBuild(BuildType::FORTRESS, level);
}

std::string AcademyLogic::techTypeCondition(uint32_t category) {
    if (!isTechTypeClosed(category)) return {};
    return fillTemplate(TypeTexts::word("cityLevelOpen"), {std::to_string(getTechTypePreCityLev(category)),
                                                           BuildType::getName(BuildType::FORTRESS)});
}

bool AcademyLogic::isConOk(uint32_t techId, uint32_t level) {
    auto record = TechInfoData::getInstance().getItem(techId);
    // Without a stored record the answer is false, even when level 0 is asked for.
    return record && record->level >= level;
}

bool AcademyLogic::judgePreLine(const TechTreeCommCfgVo& row) {
    auto first = getTechLevelData(row.id, 1);
    if (!first) return false;
    // A prerequisite id of 0 marks an unused slot, so a research with all three slots unused
    // passes.
    for (const auto& [pre, level] :
         {std::pair{first->pretype1, first->pretypelevel1}, std::pair{first->pretype2, first->pretypelevel2},
          std::pair{first->pretype3, first->pretypelevel3}})
        if (pre != 0 && !isConOk(pre, level)) return false;
    return true;
}

// With values 100, 150 and 200 at levels 1 to 3 in percent form, level 2 gives 2.50% summed and
// 1.50% with `exact`. One pass over the table gathers both the sum and the rows that decide the
// display form.
std::string AcademyLogic::getAddRata(uint32_t techId, uint32_t level, bool exact) {
    auto data = MyStaticData::current();
    uint64_t sum = 0;
    std::shared_ptr<const TechTreeUplevCfgVo> exactRow;
    std::shared_ptr<const TechTreeUplevCfgVo> lastRow;
    if (data)
        for (const auto& entry : data->techTreeUplev) {
            const auto& row = entry.row;
            if (row->techId != techId) continue;
            lastRow = row;
            if (exact) {
                if (row->level == level) exactRow = row;
            } else if (row->level <= level) {
                sum += row->effectvalue;
            }
        }
    if (exact && exactRow) sum = exactRow->effectvalue;
    // When the exact level has no row, the sum stays 0 and the last row met for the research lends
    // its display form; a research without rows is shown as a percent.
    const auto& formRow = exact && exactRow ? exactRow : lastRow;
    const uint32_t form = formRow ? formRow->showValue : SHOW_PERCENT;
    if (form == SHOW_DURATION) return sum == 0 ? "0" : TimeUtils::convertStringToDate3(int64_t(sum));
    if (form != SHOW_PERCENT) return std::to_string(sum);
    return percentText(sum);
}

double AcademyLogic::getTotalEffevtValue(uint32_t effect) {
    return EffectTotals::research(effect);
}

std::vector<AcademyLogic::ArmyUp> AcademyLogic::getAllArmyUp(const std::vector<std::string>& effects) {
    std::vector<ArmyUp> lines;
    auto data = MyStaticData::current();
    const TechInfoData::List* techs = TechInfoData::getInstance().techList();
    if (!data || !techs) return lines;
    std::vector<std::string> listed;
    for (const auto& tech : *techs) {
        if (!tech || tech->status == 1) continue;
        auto row = data->techTreeUplev.get(levelKey(tech->id, tech->level));
        if (!row) continue;
        const std::string effect = std::to_string(row->effecttype);
        if (std::find(effects.begin(), effects.end(), effect) == effects.end()) continue;
        // The value of a line is already the total for the effect over the researches, so a second
        // research carrying it would only repeat the same number under another name.
        if (std::find(listed.begin(), listed.end(), effect) != listed.end()) continue;
        listed.push_back(effect);
        auto common = getTechTreeCommCfgVo(tech->id);
        lines.push_back({common ? common->name : std::string(), getTotalEffevtValue(row->effecttype)});
    }
    return lines;
}

void AcademyLogic::getTechAllInfo() {
    // With records in the store nothing is sent; the views are told at once, with id 0 for the
    // whole list.
    if (TechInfoData::getInstance().hasData()) {
        updateInfo();
        return;
    }
    AcademyNetLogic::getTechInfo();
}

void AcademyLogic::updateInfo(uint32_t techId) {
    InterFaceManager::getInstance().update(&ITechUpdate::update, techId);
}

}  // namespace game
