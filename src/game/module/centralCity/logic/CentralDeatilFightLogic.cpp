/*
 * Computes the text rows of the detail panel from the shared city, army, cure and bonus stores,
 * reading them afresh on each call and changing none. A request for type 0 goes to the army rows;
 * types 1 to 5 pick a table entry, whose effect ids drive both the summary and the row per
 * producing building. Percentages are held as whole hundredths of a point, so after the first
 * rounding the arithmetic is done in integers.
 */
#include "game/module/centralCity/logic/CentralDeatilFightLogic.h"

#include <cmath>
#include <optional>

#include "game/common/EffectTotals.h"
#include "game/configs/database/vo/BuildUplevCfgVo.h"
#include "game/data/CityData.h"
#include "game/data/VIPLogic.h"
#include "game/data/datas/ArmyInfoData.h"
#include "game/data/datas/CureRepairData.h"
#include "game/data/datas/IncrementData.h"
#include "game/data/type/ArmyType.h"
#include "game/data/type/BuildType.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/CityDataFull.h"
#include "game/module/city/logic/CityLogic.h"

namespace game {

namespace {

// These two research effects apply to every resource on top of its own bonus effect: the first is
// added, the second subtracted.
constexpr uint32_t ALL_RESOURCES = 2039, LESS_RESOURCES = 2040;
constexpr int64_t WHOLE = 10000;  // 100 % in hundredths of a percent point

// The order is the type order, since resourceOf indexes with type - 1; type 2 gives the coins
// entry. Moving an entry changes which resource a type shows.
const CentralDeatilFightLogic::Resource kResources[] = {
    {17, 2013, 2019, 8, 2, "food"},   {8, 2012, 2018, 7, 1, "coins"},     {18, 2014, 2020, 9, 3, "wood"},
    {19, 2015, 2021, 10, 4, "stone"}, {20, 2016, 2022, 11, 5, "mineral"},
};

// Rounds instead of cutting, because a product such as 0.29 * 100 falls just under 29 in floating
// point. 12.5 percent becomes 1250.
int64_t hundredths(double percent) {
    return std::llround(percent * 100);
}

// B × p / 10000, cut toward zero, exact.
int64_t share(int64_t base, int64_t percentHundredths) {
    // 250 at 1250 (12.5 percent) is 312500 / 10000 = 31; at -1250 it is -31.
    return base * percentHundredths / WHOLE;
}

std::string coloured(const std::string& text, const char* colour) {
    return std::string("<font color='") + colour + "'>" + text + "</font>";
}

std::string red(const std::string& text) {
    return coloured(text, "#ff0000");
}

std::string green(const std::string& text) {
    return coloured(text, "#00ff00");
}

std::string word(const std::string& key) {
    return TypeTexts::word("CentralCitySkin." + key);
}

std::string number(int64_t value) {
    return std::to_string(value);
}

// The base effect's value in the building's level row: its first slot of that effect.
std::optional<uint32_t> slotValue(const BuildDataVo& building, uint32_t effect) {
    auto row = CityLogic::getBuildLevelData(building.type, building.level);
    // A missing row and a row without the effect give the same empty result, which the callers
    // count as 0.
    if (!row) return std::nullopt;
    const std::pair<uint32_t, uint32_t> slots[] = {{row->effecttype1, row->effectvalue1},
                                                   {row->effecttype2, row->effectvalue2},
                                                   {row->effecttype3, row->effectvalue3},
                                                   {row->effecttype4, row->effectvalue4},
                                                   {row->effecttype5, row->effectvalue5}};
    for (const auto& [type, value] : slots)
        if (type == effect) return value;
    return std::nullopt;
}

// The pointers lead into the city's own building list, so they hold only while that list is
// unchanged; both callers use them at once and keep none. Without city data the result is empty.
std::vector<const BuildDataVo*> producers(uint32_t buildingType) {
    std::vector<const BuildDataVo*> list;
    if (!CityData::cityDataFull) return list;
    for (const BuildDataVo& building : CityData::cityDataFull->buildData)
        if (building.type == buildingType) list.push_back(&building);
    return list;
}

// The minus sign is text put before the amount: 250 shows as "-250", and a missing player as "-0".
std::string armyUse() {
    const auto& player = CityData::player;
    return red("-" + (player ? player->armyUse.toString() : std::string("0")));
}

CentralDeatilFightLogic::Content armyContent() {
    CentralDeatilFightLogic::Content content;
    const ArmyInfoData& army = ArmyInfoData::getInstance();
    const CureRepairData& cure = CureRepairData::getInstance();
    content.summary = {
        {word("armyTotal"), number(army.getArmyTotalNum())},
        {word("fightword32"), number(CityLogic::getMaxWalkCount())},
        {word("fightword33"), number(CityLogic::getMaxWalkEachTotal())},
        {word("fightword34"), number(army.getMaxResoureCarry())},
        {word("fightword35"), armyUse()},
        {word("fightword36"), number(army.getWallNumb())},
        {word("fightword37"), green("+" + number(cure.getWallNum()))},
        {word("fightword38"), "0"},
        {word("fightword39"), green("+" + number(cure.getArmyNum()))},
    };
    // The column headings are the first row, so this section is not empty even without troops.
    content.section2.push_back({word("fightword40"), word("fightword41")});
    for (uint32_t type : army.getEachArmyTypeData(false)) {
        int64_t count = 0;
        // Several entries may hold the same troop type; they are summed, so 30 and 20 give one row
        // with 50.
        for (const auto& held : army.armyList())
            if (held && held->idArmy == type) count += held->nNum;
        content.section2.push_back(
            {ArmyType::getArmyNameByType(type) + ":" + number(count), number(army.getEachFee(type))});
    }
    content.section3.push_back({word("fightword42")});
    // Unlike the troops above, the wounded are not summed by type: each non-null entry gets its
    // own row.
    for (const auto& entry : CureRepairData::getInstance().cureRepairList())
        if (entry)
            content.section3.push_back(
                {ArmyType::getArmyNameByType(entry->idArmy) + ":" + number(entry->nNum)});
    return content;
}

}  // namespace

const CentralDeatilFightLogic::Resource* CentralDeatilFightLogic::resourceOf(uint32_t type) {
    // Rejects 0 and anything above 5 before the index is formed. The pointer returned leads into a
    // static table and must not be freed.
    if (type == ARMY || type > LAST_TYPE) return nullptr;
    return &kResources[type - 1];
}

// Adds up the base values of all producers, then cuts each source's share separately. With a base
// of 15 and four sources of 10 percent, each share is 1 and the total 4, while 40 percent taken at
// once would give 6.
CentralDeatilFightLogic::Bonuses CentralDeatilFightLogic::bonuses(const Resource& resource) {
    Bonuses result;
    for (const BuildDataVo* building : producers(resource.buildingType))
        result.base += slotValue(*building, resource.baseEffect).value_or(0);
    const uint32_t x = resource.bonusEffect;
    result.vip = hundredths(VIPLogic::getInstance().getTotalEffevtValue2(x));
    // The hero value already comes in hundredths; converting it like its neighbours would make it
    // 100 times too large.
    result.hero = EffectTotals::heroHundredths(x);
    result.item = hundredths(IncrementData::getInstance().getTotalEffevtValue(x));
    // Can turn negative: 5 percent own research plus 3 for all resources minus 10 gives 500 + 300
    // - 1000 = -200.
    result.academy = hundredths(EffectTotals::research(x)) +
                     hundredths(EffectTotals::research(ALL_RESOURCES)) -
                     hundredths(EffectTotals::research(LESS_RESOURCES));
    result.vipBonus = share(result.base, result.vip);
    result.heroBonus = share(result.base, result.hero);
    result.itemBonus = share(result.base, result.item);
    result.academyBonus = share(result.base, result.academy);
    return result;
}

CentralDeatilFightLogic::Content CentralDeatilFightLogic::content(uint32_t type) {
    if (type == ARMY) return armyContent();
    Content content;
    const Resource* resource = resourceOf(type);
    // An unknown type yields empty sections instead of an error.
    if (!resource) return content;
    const auto& player = CityData::player;
    // Null without a player; the stock row then shows 0, as income and capacity do.
    const uint32_t* stock = player ? player->amountByName(resource->field) : nullptr;
    const Bonuses sums = bonuses(*resource);
    content.summary.push_back(
        {word("fightword20"), number(player ? player->userAtts[resource->incomeAtt] : 0)});
    content.summary.push_back({word("fightword21"), number(stock ? *stock : 0)});
    content.summary.push_back(
        {word("fightword22"), number(player ? player->userAtts[resource->capacityAtt] : 0)});
    // Type 1 is food, the resource that the army's use is shown against.
    if (type == 1) content.summary.push_back({word("fightword23"), armyUse()});
    // A negative academy share keeps its minus sign after the plus.
    content.summary.push_back({word("fightword24"), green("+" + number(sums.vipBonus))});
    content.summary.push_back({word("fightword25"), green("+" + number(sums.heroBonus))});
    content.summary.push_back({word("fightword26"), green("+" + number(sums.itemBonus))});
    content.summary.push_back({word("fightword27"), green("+" + number(sums.academyBonus))});
    content.summary.push_back({word("fightword28"), green("+" + number(sums.total()))});
    content.section2.push_back({word("fightword29"), word("fightword30"), word("fightword31")});
    // The percentages are added before they are applied, so sources do not compound: 10 and 5
    // percent give 11500. A building with base 33 then has 33 * 11500 = 379500, which rounds to
    // 38. Since each building is rounded by itself, these rows need not add up to the base plus
    // the bonuses of the summary.
    const int64_t factor = WHOLE + sums.vip + sums.hero + sums.item + sums.academy;
    for (const BuildDataVo* building : producers(resource->buildingType)) {
        // A level row without the base effect produces nothing of it.
        const int64_t value = slotValue(*building, resource->baseEffect).value_or(0);
        const int64_t scaled = value * factor;
        // Rounded to the nearest whole number, halves away from zero.
        const int64_t production =
            scaled >= 0 ? (scaled + WHOLE / 2) / WHOLE : -((-scaled + WHOLE / 2) / WHOLE);
        content.section2.push_back(
            {BuildType::getName(building->type), number(building->level), number(production)});
    }
    return content;
}

}  // namespace game
