// What building levels grant: effect sums over the city and one building
// type, one level row's named field, and the march and training capacities
// built on them with the research, item, general and hero bonuses.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/common/AltarLogic.h"
#include "game/data/CityData.h"
#include "game/data/StoreTestSupport.h"
#include "game/data/UserAttrInfoType.h"
#include "game/data/type/BuildType.h"
#include "game/data/type/MapMarchType.h"
#include "game/module/city/logic/CityLogic.h"

namespace {

using game::BuildType;
using game::CityLogic;

// Checks CityLogic's effect arithmetic against tables that each test fills for itself. The
// fixture's helpers write config rows into the store and matching records into the static city,
// technology, item and skill data, and an effect counts only when both halves are there: a
// building without its level row adds nothing. Values are held in hundredths, but the methods
// differ in whether they divide: the city total turns 100 into 1.0, while the march slots and the
// sum over one type keep the raw number. The clock is set to a fixed time, since the altar counts
// only between its two times.
constexpr int64_t kNow = 1767225600;
// Effects of the capacities.
constexpr uint32_t SLOTS = 2064, TROOPS = 2127, COLLECT = 2070, RALLY = 2073, TRAIN = 2054,
                   TRAIN_BONUS = 2055;

class CityEffectsTest : public storetest::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // City data, player and altar times are static, so each test starts by replacing them;
        // leftovers from an earlier test would change every sum below.
        game::AltarLogic::resetForTests();
        setNow(kNow);
        game::CityData::cityDataFull = std::make_shared<game::CityDataFull>();
        game::CityData::player = std::make_shared<game::PlayerVo>();
    }
    void TearDown() override {
        game::AltarLogic::resetForTests();
        StoreTest::TearDown();
    }
    // Appends one building, so two calls with the same type give two buildings whose effects are
    // both counted. Slots are numbered from the list size: the first call gets 1, the second 2.
    // The order of the calls matters to methods that take the first building or the last match.
    static void build(uint32_t type, uint32_t level) {
        game::BuildDataVo slot;
        slot.type = type;
        slot.level = level;
        slot.index = static_cast<uint32_t>(game::CityData::cityDataFull->buildData.size() + 1);
        game::CityData::cityDataFull->buildData.push_back(slot);
    }
    // A level row granting up to five (effect, value) pairs.
    void level(uint32_t type, uint32_t lev, std::vector<std::pair<uint32_t, uint32_t>> effects) {
        game::BuildUplevCfgVo row;
        row.type = type;
        row.lev = lev;
        // Two parallel pointer arrays map pair i to the numbered fields, so pair 0 lands in
        // effecttype1 and effectvalue1. Pairs that are not given keep the row's defaults.
        uint32_t* types[] = {&row.effecttype1, &row.effecttype2, &row.effecttype3, &row.effecttype4,
                             &row.effecttype5};
        uint32_t* values[] = {&row.effectvalue1, &row.effectvalue2, &row.effectvalue3, &row.effectvalue4,
                              &row.effectvalue5};
        for (size_t i = 0; i < effects.size(); ++i) {
            *types[i] = effects[i].first;
            *values[i] = effects[i].second;
        }
        // The key packs type and level as type * 100 + level, so a level must stay below 100 or it
        // would run into the next type's rows.
        store->buildUplev.add(int64_t{type} * 100 + lev, row);
    }
    // A researched technology whose levels 1 to `lev` each grant `value` of the effect.
    void research(uint32_t tech, uint32_t lev, uint32_t effect, uint32_t value) {
        // A technology's effect is the sum over its levels, so every level up to the reached one
        // needs a row: research(31, 3, SLOTS, 1) stores keys 3101 to 3103 and grants three slots.
        for (uint32_t l = 1; l <= lev; ++l) {
            game::TechTreeUplevCfgVo row;
            row.techId = tech;
            row.level = l;
            row.effecttype = effect;
            row.effectvalue = value;
            store->techTreeUplev.add(int64_t{tech} * 100 + l, row);
        }
        auto item = std::make_shared<game::TechItemVo>();
        item->id = tech;
        item->level = lev;
        game::TechInfoData::getInstance().createTechList().push_back(item);
    }
    // An active item buff of `hundredths` of a percent of the effect.
    void buff(uint32_t itemType, uint32_t effect, uint32_t hundredths) {
        // The buff itself carries just an item type and a value; the item row is what ties that
        // type to an effect, so both are needed. A value of 700 means 7 %.
        addItem(itemRow(itemType, 0, effect));
        game::ItemAddEffectVo vo;
        vo.nItemType = itemType;
        vo.nItemData1 = hundredths;
        game::IncrementData::getInstance().update(vo);
    }
    void generalLevel(uint32_t generalType, uint32_t lev, uint32_t effect, uint32_t value) {
        game::GeneralUpLevCfgVo row;
        // General type 7 at level 3 gives 703, used both as the row's id and as its store key. The
        // value goes into the second effect pair; the first stays at its default.
        row.id = generalType * 100 + lev;
        row.generalType = generalType;
        row.level = lev;
        row.effectType2 = effect;
        row.effectValue2 = value;
        store->generalUplev.add(row.id, row);
    }
    void heroSkill(uint32_t skill, uint32_t lev, uint32_t effect, uint32_t value) {
        game::SkillCfgVo row;
        row.id = skill;
        row.effecttype = effect;
        store->skilltype.add(skill, row);
        game::SkilltreeCommCfgVo levelRow;
        levelRow.value = value;
        // The integer division drops the skill's last three digits, so skill 101001 at level 2
        // finds its value under 101000 + 2 = 101002. Skills within the same thousand therefore
        // share their level rows.
        store->skilltreecomm.add(int64_t{skill / 1000} * 1000 + lev, levelRow);
        game::SkillVo vo;
        vo.type = skill;
        vo.level = lev;
        game::SkillInfoData::getInstance().addSkillVo(vo);
    }
    static void marchCapacity(uint32_t value) {
        game::CityData::player->userAtts.set(game::UserAttrInfoType::MARCH_CAPACITY, value);
    }
};

TEST_F(CityEffectsTest, EffectSumsOverTheCityAndOneType) {
    // The barracks give TRAIN 300 + 50 + 400 = 750, read as 7.5, and SLOTS 100, read as 1.0. An
    // active altar raises them to 1750 and 300. TRAIN appears twice in the first row, so a sum
    // that stopped at a row's first match would fail.
    level(BuildType::BARRACKS, 2, {{TRAIN, 300}, {SLOTS, 100}, {TRAIN, 50}});
    level(BuildType::BARRACKS, 3, {{TRAIN, 400}});
    level(BuildType::ALTAR, 1, {{SLOTS, 200}, {TRAIN, 1000}});
    build(BuildType::BARRACKS, 2);
    build(BuildType::BARRACKS, 3);
    build(BuildType::ALTAR, 1);
    build(BuildType::FARM, 9);  // no row: adds nothing

    // The altar's effects count in the city's total only while it is active.
    EXPECT_DOUBLE_EQ(CityLogic::getTotalEffevtValue(SLOTS), 1.0);
    EXPECT_DOUBLE_EQ(CityLogic::getTotalEffevtValue(TRAIN), 7.5);
    game::AltarLogic::getInstance().setTimes({uint32_t(kNow - 10), uint32_t(kNow + 10)});
    EXPECT_DOUBLE_EQ(CityLogic::getTotalEffevtValue(SLOTS), 3.0);
    EXPECT_DOUBLE_EQ(CityLogic::getTotalEffevtValue(TRAIN), 17.5);
    game::AltarLogic::getInstance().setTimes({uint32_t(kNow - 10), uint32_t(kNow)});
    EXPECT_DOUBLE_EQ(CityLogic::getTotalEffevtValue(SLOTS), 1.0) << "over at its end";

    struct Case {
        uint32_t type, effect;
        bool add;
        uint32_t expected;
    };
    const Case cases[] = {
        {BuildType::BARRACKS, TRAIN, true, 750},   // raw, every pair of every barracks
        {BuildType::BARRACKS, TRAIN, false, 400},  // the last match in list and pair order
        {BuildType::ALTAR, TRAIN, true, 1000},     // the altar always counts here
        {BuildType::FARM, TRAIN, true, 0},         // no row
        {BuildType::HOSPITAL, TRAIN, true, 0},     // no building
    };
    for (const Case& c : cases)
        EXPECT_EQ(CityLogic::getBuildTypeAddEffctNum(c.type, c.effect, c.add), c.expected)
            << c.type << " " << c.add;
}

TEST_F(CityEffectsTest, ANamedFieldOfTheFirstBuildingsStoredLevel) {
    level(BuildType::BARRACKS, 2, {{TRAIN, 300}, {SLOTS, 100}});
    level(BuildType::BARRACKS, 5, {{TRAIN, 900}});
    build(BuildType::BARRACKS, 2);
    build(BuildType::BARRACKS, 5);
    // Level 5 is asked for, but the first barracks in the list stands at 2 and its row is the one
    // read: 300, not the 900 of level 5.
    EXPECT_EQ(CityLogic::getBuildTypeEffct(BuildType::BARRACKS, 5, "effectvalue1"), 300)
        << "the stored level";
    EXPECT_EQ(CityLogic::getBuildTypeEffct(BuildType::BARRACKS, 2, "effectvalue2"), 100);
    EXPECT_EQ(CityLogic::getBuildTypeEffct(BuildType::BARRACKS, 2, "effecttype1"), int32_t{TRAIN});
    EXPECT_EQ(CityLogic::getBuildTypeEffct(BuildType::BARRACKS, 2, "noSuchField"), 0);
    EXPECT_EQ(CityLogic::getBuildTypeEffct(BuildType::HOSPITAL, 1, "effectvalue1"), 0) << "no building";
    build(BuildType::FARM, 4);
    EXPECT_EQ(CityLogic::getBuildTypeEffct(BuildType::FARM, 4, "effectvalue1"), 0) << "no row";
}

TEST_F(CityEffectsTest, MarchSlotsAreTheRawValuesOfBuildingsAndResearch) {
    EXPECT_EQ(CityLogic::getMaxWalkCount(), 0u);
    level(BuildType::FORTRESS, 3, {{SLOTS, 1}});
    level(BuildType::WAR_HOUSE, 2, {{SLOTS, 1}});
    build(BuildType::FORTRESS, 3);
    build(BuildType::WAR_HOUSE, 2);
    research(31, 3, SLOTS, 1);  // three levels of one slot each
    EXPECT_EQ(CityLogic::getMaxWalkCount(), 5u);
}

TEST_F(CityEffectsTest, TroopsPerMarchByMarchType) {
    marchCapacity(1000);
    // RALLY plays two parts here: the war house's 3000 is the cap on a rally, while the researched
    // 500 is added after the cut.
    level(BuildType::WAR_HOUSE, 4, {{RALLY, 3000}});
    build(BuildType::WAR_HOUSE, 4);
    research(41, 2, COLLECT, 150);  // 300 more for collecting
    research(42, 1, RALLY, 500);    // 500 more for a rally

    struct Case {
        const char* what;
        uint32_t items, general, hero;  // hundredths of a percent of effect 2127
        uint32_t marchType;
        uint32_t expected;
    };
    const Case cases[] = {
        {"the base", 0, 0, 0, 0, 1000},
        {"7 % of 1000 is exactly 70", 700, 0, 0, 0, 1070},
        {"items, general and hero add up", 700, 1000, 250, 0, 1195},
        {"fractions are cut", 3, 0, 0, 0, 1000},
        {"collecting adds the research", 700, 0, 0, game::MapMarchType::MARCH_TYPE_COLLECT, 1370},
        {"occupying adds nothing", 700, 0, 0, game::MapMarchType::MARCH_TYPE_OCCUPY, 1070},
        {"reinforcing adds nothing", 700, 0, 0, game::MapMarchType::MARCH_TYPE_REINFORCING, 1070},
        {"a rally under its cap", 0, 0, 0, game::MapMarchType::MARCH_TYPE_RALLY, 1500},
        {"a rally is cut to the cap, then the research added", 30000, 0, 0,
         game::MapMarchType::MARCH_TYPE_RALLY, 3500},
    };
    // Buffs, skills and general rows are emptied before each case so that no bonus carries over;
    // the buildings and the research stay. The bonuses are summed before they are applied: 700 +
    // 1000 + 250 = 1950, or 19.5 % of 1000, gives 1195. In the last case 300 % more makes 4000,
    // cut to 3000, plus 500.
    for (const Case& c : cases) {
        game::IncrementData::resetForTests();
        game::SkillInfoData::resetForTests();
        store->generalUplev.clear();
        if (c.items) buff(510001, TROOPS, c.items);
        if (c.general) generalLevel(7, 3, TROOPS, c.general);
        if (c.hero) heroSkill(101001, 2, TROOPS, c.hero);
        EXPECT_EQ(CityLogic::getMaxWalkEachTotal(c.marchType, 7, 3), c.expected) << c.what;
    }
    // Without the general's row at that level the general adds nothing.
    game::IncrementData::resetForTests();
    // Only level 4 has a row now, so the same general adds nothing at level 3 and 10 % at level 4.
    generalLevel(7, 4, TROOPS, 1000);
    EXPECT_EQ(CityLogic::getMaxWalkEachTotal(0, 7, 3), 1000u);
    EXPECT_EQ(CityLogic::getMaxWalkEachTotal(0, 7, 4), 1100u);
}

TEST_F(CityEffectsTest, TroopsTrainedAtOnceByTheBarracksAndTheTotalBonus) {
    EXPECT_EQ(CityLogic::getTrainingArmyNum(), 0u);
    level(BuildType::BARRACKS, 2, {{TRAIN, 300}});
    level(BuildType::BARRACKS, 3, {{TRAIN, 400}});
    build(BuildType::BARRACKS, 2);
    build(BuildType::BARRACKS, 3);
    EXPECT_EQ(CityLogic::getTrainingArmyNum(), 700u);
    buff(510002, TRAIN_BONUS, 1000);  // 10 %
    EXPECT_EQ(CityLogic::getTrainingArmyNum(), 770u);
    // Drops the 10 % buff so that 0.07 % is the only bonus in force.
    game::IncrementData::resetForTests();
    buff(510002, TRAIN_BONUS, 7);  // 0.07 %: 700.49 cut
    EXPECT_EQ(CityLogic::getTrainingArmyNum(), 700u);
}

}  // namespace
