// The generals' rules as tables: the growth of a bonus by star bands, the
// locked slots of the card, the roster and fragment orders, the march and
// station lists, the purpose sorts, the star marks and the experience left
// within a star count.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/StoreTestSupport.h"
#include "game/data/type/GeneralsStaticState.h"
#include "game/module/general/logic/GeneralLogic.h"

namespace {

using game::GeneralLogic;
using S = game::GeneralsStaticState;
using Types = std::vector<uint32_t>;

constexpr uint32_t TROOPS = 2127, LOAD = 2075, ATTACK = 2125;

class GeneralLogicTest : public storetest::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // 101: troops from level 1 (300, rising 10 a level), load from 25
        // (500), attack from 30 (800); its star rates 10, 20, 30, 40, 50.
        addGeneral(101, 3, {10, 20, 30, 40, 50});
        for (uint32_t level = 1; level <= 50; ++level) {
            game::GeneralUpLevCfgVo row = levelRow(101, level);
            row.effectType1 = TROOPS;
            row.effectValue1 = 300 + 10 * (level - 1);
            if (level >= 25) {
                row.effectType2 = LOAD;
                row.effectValue2 = 500 + 5 * (level - 25);
            }
            if (level >= 30) {
                row.effectType3 = ATTACK;
                row.effectValue3 = 800;
            }
            addLevel(row);
        }
        // 102: one slot that opens at 25 with 100, and a steep second band.
        addGeneral(102, 2, {0, 100, 0, 0, 0});
        for (uint32_t level : {1u, 12u, 25u, 50u}) {
            game::GeneralUpLevCfgVo row = levelRow(102, level);
            if (level >= 25) {
                row.effectType1 = LOAD;
                row.effectValue1 = 100;
            }
            addLevel(row);
        }
    }

    void addGeneral(uint32_t type, uint32_t rank, std::array<uint32_t, 5> rates) {
        game::GeneralCfgVo row;
        row.id = type;
        row.generalType = type;
        row.rankLev = rank;
        row.fragmentType = 520000 + type;
        row.starProp1 = rates[0];
        row.starProp2 = rates[1];
        row.starProp3 = rates[2];
        row.starProp4 = rates[3];
        row.starProp5 = rates[4];
        store->generals.add(type, row);
    }
    static game::GeneralUpLevCfgVo levelRow(uint32_t type, uint32_t level) {
        game::GeneralUpLevCfgVo row;
        row.generalType = type;
        row.level = level;
        row.star = level < 20 ? 1 : level < 30 ? 2 : 3;
        row.exp = 100;
        return row;
    }
    void addLevel(game::GeneralUpLevCfgVo row) {
        row.id = _nextLevelId++;
        store->generalUplev.add(row.id, row);
    }
    static void own(uint32_t type, uint32_t level, uint32_t state) {
        auto vo = std::make_shared<game::GeneralsListVo>();
        vo->idWarrior = type;
        vo->i64WarriorID = game::UInt64(type + 500, 0);
        vo->sLev = level;
        vo->sState = state;
        vo->sStar = 1;
        game::GeneralsListData::getInstance().updateGenerals(vo);
    }
    // The value of one listed slot (by its effect) of the full list.
    static int64_t value(uint32_t type, uint32_t level, uint32_t star, uint32_t effect) {
        for (const auto& group : GeneralLogic::getAddTypes(type, level, star, 1, true))
            if (group.front().effectType == effect) return group.front().value;
        return -1;
    }
    static Types typesOf(const GeneralLogic::Rows& rows) {
        Types out;
        for (const auto& row : rows)
            for (const auto& general : row) out.push_back(general->generalType);
        return out;
    }

private:
    uint32_t _nextLevelId = 1;
};

TEST_F(GeneralLogicTest, ABonusGrowsByTheStarBandsUpToItsLevel) {
    struct Case {
        uint32_t type, level, star, effect;
        int64_t expected;
    };
    const Case cases[] = {
        {101, 1, 1, TROOPS, 300},
        {101, 10, 1, TROOPS, 390},
        {101, 10, 5, TROOPS, 390},
        // A band edge takes the bands up to it whole and nothing of the next.
        {101, 19, 2, TROOPS, 480},
        {101, 19, 5, TROOPS, 480},
        {101, 20, 2, TROOPS, 500},
        {101, 25, 2, TROOPS, 600},
        {101, 25, 1, TROOPS, 480},
        {101, 29, 5, TROOPS, 680},
        {101, 39, 5, TROOPS, 980},
        {101, 49, 5, TROOPS, 1380},
        {101, 50, 5, TROOPS, 1430},
        // The loop stops in the band that holds the level, whatever the stars.
        {101, 12, 3, TROOPS, 410},
        // No stars: the base at every level; stars beyond 5 add nothing more.
        {101, 40, 0, TROOPS, 300},
        {101, 50, 9, TROOPS, 1430},
        // A slot opening at 25 skips band 1.
        {101, 27, 2, LOAD, 660},
        {101, 25, 1, LOAD, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", " + std::to_string(c.star) + " stars, effect " +
                     std::to_string(c.effect));
        EXPECT_EQ(value(c.type, c.level, c.star, c.effect), c.expected);
    }
}

TEST_F(GeneralLogicTest, ALockedSlotOpeningAboveTheLevelShowsTheFormulaButNeverBelowZero) {
    // The bands wholly below the opening level 30 are skipped; band 3 holds
    // it and adds (20 - 29) x 30.
    EXPECT_EQ(value(101, 20, 2, ATTACK), 800);
    EXPECT_EQ(value(101, 20, 3, ATTACK), 530);
    // Level 12 lies below band 2's lower edge: 500 - 7 x 20.
    EXPECT_EQ(value(101, 12, 2, LOAD), 360);
    // 100 - 7 x 100 would wrap as an unsigned figure; it shows 0.
    EXPECT_EQ(value(102, 12, 2, LOAD), 0);
}

TEST_F(GeneralLogicTest, TheCardListsEverySlotByFiftyTheOthersOnlyTheOpenOnes) {
    struct Case {
        uint32_t level;
        bool all;
        size_t row;
        std::vector<std::vector<std::pair<uint32_t, bool>>> groups;  // effect, locked
    };
    const Case cases[] = {
        {20, false, 1, {{{TROOPS, false}}}},
        {20, true, 1, {{{TROOPS, false}}, {{LOAD, true}}, {{ATTACK, true}}}},
        {27, true, 1, {{{TROOPS, false}}, {{LOAD, false}}, {{ATTACK, true}}}},
        {30, false, 1, {{{TROOPS, false}}, {{LOAD, false}}, {{ATTACK, false}}}},
        {20, true, 2, {{{TROOPS, false}, {LOAD, true}}, {{ATTACK, true}}}},
        // Without a row at the level every listed slot is locked.
        {51, true, 1, {{{TROOPS, true}}, {{LOAD, true}}, {{ATTACK, true}}}},
        // Without the listing row nothing is listed.
        {51, false, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + (c.all ? ", all" : "") + ", " +
                     std::to_string(c.row) + " a group");
        std::vector<std::vector<std::pair<uint32_t, bool>>> got;
        for (const auto& group : GeneralLogic::getAddTypes(101, c.level, 1, c.row, c.all)) {
            got.emplace_back();
            for (const auto& entry : group) got.back().push_back({entry.effectType, entry.locked});
        }
        EXPECT_EQ(got, c.groups);
    }
    EXPECT_TRUE(GeneralLogic::getAddTypes(999, 1, 1).empty());
}

TEST_F(GeneralLogicTest, TheStarMarksArePositiveWhereTheGroupIsOpen) {
    using Marks = std::array<int32_t, 6>;
    EXPECT_EQ(GeneralLogic::getStarType(GeneralLogic::getAddTypes(101, 20, 1, 1, true)),
              (Marks{1, 0, -2, -3, -4, -5}));
    EXPECT_EQ(GeneralLogic::getStarType(GeneralLogic::getAddTypes(101, 30, 1, 1, true)),
              (Marks{1, 0, 2, -3, -4, -5}));
    EXPECT_EQ(GeneralLogic::getStarType({}), (Marks{-1, 0, -2, -3, -4, -5}));
}

TEST_F(GeneralLogicTest, TheExperienceLeftInAStarCountsTheStepsOpenAtThatCount) {
    struct Case {
        uint32_t star, level, exp, expected;
    };
    const Case cases[] = {
        // Star 1 opens the steps of levels 1 to 19: 1900, of which 4 steps passed.
        {1, 5, 30, 1470},
        {1, 1, 0, 1900},
        {2, 20, 0, 1000},
        // More experience than the star count holds leaves 0, not a wrapped figure.
        {1, 19, 150, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("star " + std::to_string(c.star) + ", level " + std::to_string(c.level));
        EXPECT_EQ(GeneralLogic::currentStarTotalExp(101, c.star, c.level, c.exp), c.expected);
    }
    EXPECT_EQ(GeneralLogic::currentStarTotalExp(999, 1, 1, 0), 0u);
}

TEST_F(GeneralLogicTest, TheRosterPutsTheStatesApartThenLevelRankAndType) {
    for (uint32_t type : {103u, 104u, 105u, 106u, 107u, 108u}) addGeneral(type, type == 104 ? 5 : 3, {});
    own(101, 40, S::WARRIOR_STATE_FREE);
    own(102, 1, S::WARRIOR_STATE_CAPTURED);
    own(103, 5, S::WARRIOR_STATE_EXECUTED);
    own(104, 5, S::WARRIOR_STATE_ON_CAPTURE_ROAD);
    own(105, 40, S::WARRIOR_STATE_MARCH);
    own(106, 8, S::WARRIOR_STATE_DEFENSE);
    own(107, 40, S::WARRIOR_STATE_FREE);
    own(108, 50, S::WARRIOR_STATE_FREE);
    Types ids = {101, 102, 103, 104, 105, 106, 107, 108, 999};
    const GeneralLogic::Rows rows = GeneralLogic::operationServiceData(ids);
    // State 6, 5, 4, 3, then the others by level, rank and type; the unknown id last.
    EXPECT_EQ(ids, (Types{104, 103, 102, 106, 108, 101, 105, 107, 999}));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].size(), 4u);
    EXPECT_EQ(typesOf(rows), (Types{104, 103, 102, 106, 108, 101, 105, 107}));
}

TEST_F(GeneralLogicTest, TheFragmentsTabListsEveryGeneralByFragmentsHeldThenRank) {
    addGeneral(103, 5, {});
    addGeneral(104, 2, {});
    addGeneral(105, 5, {});
    own(101, 10, S::WARRIOR_STATE_FREE);
    game::ItemVo fragments;
    fragments.id = game::UInt64(1, 0);
    fragments.itemType = 520104;
    fragments.amount = 3;
    game::ItemVo more = fragments;
    more.id = game::UInt64(2, 0);
    more.itemType = 520101;
    more.amount = 9;
    game::ItemInfoData::getInstance().addItemVos({fragments, more});
    // The owned 101 stands first by its fragments, 104 before the higher ranks.
    EXPECT_EQ(typesOf(GeneralLogic::listData()), (Types{101, 104, 103, 105, 102}));
    EXPECT_EQ(GeneralLogic::listData().size(), 2u);
}

TEST_F(GeneralLogicTest, TheMarchAndStationListsTakeTheirStatesHighestLevelFirst) {
    for (uint32_t type : {103u, 104u, 105u}) addGeneral(type, 1, {});
    own(101, 10, S::WARRIOR_STATE_FREE);
    own(102, 30, S::WARRIOR_STATE_DEFENSE);
    own(103, 20, S::WARRIOR_STATE_FREE);
    own(104, 40, S::WARRIOR_STATE_MARCH);
    own(105, 50, S::WARRIOR_STATE_CAPTURED);
    EXPECT_EQ(GeneralLogic::OkStateGeneralList(), (Types{103, 101}));
    EXPECT_EQ(GeneralLogic::stationGeneralList(), (Types{102, 103, 101}));
    auto byType = [](uint32_t a, uint32_t b) { return a < b; };
    EXPECT_EQ(GeneralLogic::getOkListBySortFunc(byType), (Types{101, 103}));
    EXPECT_EQ(GeneralLogic::getStationListBySortFunc(byType), (Types{101, 102, 103}));
}

TEST_F(GeneralLogicTest, ThePurposeSortsCountTheListedEffectsOfTheLevelRow) {
    auto param = [&](uint32_t id, const std::string& text) {
        game::SystemCommCfgVo row;
        row.id = id;
        row.param = text;
        store->systemComm.add(id, row);
    };
    param(101, "2127");
    param(102, "2075");
    param(104, "2127_2075");
    param(105, "2125_2125");
    param(106, "2075_");
    addGeneral(103, 5, {});
    // 103's level-30 row holds no bonus; 101 at 30 holds three, 102 at 25 one (load).
    game::GeneralUpLevCfgVo empty = levelRow(103, 30);
    addLevel(empty);
    own(101, 30, S::WARRIOR_STATE_FREE);
    own(102, 25, S::WARRIOR_STATE_FREE);
    own(103, 30, S::WARRIOR_STATE_FREE);
    struct Case {
        std::string sort;
        bool (*compare)(uint32_t, uint32_t);
        Types expected;
    };
    const Case cases[] = {
        // Equal counts go by level, then by rank.
        {"troops", GeneralLogic::sort1, {101, 103, 102}},
        {"load", GeneralLogic::sort2, {101, 102, 103}},
        // No row 103: no general matches, so level and rank decide.
        {"missing row", GeneralLogic::sort3, {103, 101, 102}},
        {"two effects", GeneralLogic::sort4, {101, 102, 103}},
        // An effect listed twice counts twice.
        {"attack twice", GeneralLogic::sort5, {101, 103, 102}},
        // The empty piece after a trailing separator lists nothing.
        {"trailing separator", GeneralLogic::sort6, {101, 102, 103}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sort);
        EXPECT_EQ(GeneralLogic::getOkListBySortFunc(c.compare), c.expected);
    }
}

TEST_F(GeneralLogicTest, LookUpsRatesAndColours) {
    EXPECT_EQ(GeneralLogic::getRatherTypes(101, 0, 3), 30u);
    EXPECT_EQ(GeneralLogic::getRatherTypes(101, 0, 6), 0u);
    EXPECT_EQ(GeneralLogic::getRatherTypes(999, 0, 1), 0u);
    EXPECT_EQ(GeneralLogic::getGeneralUpInfoBy(101, 30)->effectValue3, 800u);
    EXPECT_FALSE(GeneralLogic::getGeneralUpInfoBy(101, 51));
    EXPECT_DOUBLE_EQ(GeneralLogic::getTotalEffectValue(TROOPS, 101, 1), 3.0);
    EXPECT_DOUBLE_EQ(GeneralLogic::getTotalEffectValue(ATTACK, 101, 20), 0.0);
    const std::pair<uint32_t, uint32_t> colours[] = {
        {1, 0x98CE24}, {2, 0x5EBDFF}, {3, 0xDA82FF}, {4, 0xFFD781}, {5, 0xFE2C2C}, {0, 0}, {6, 0}};
    for (auto [rank, colour] : colours) EXPECT_EQ(GeneralLogic::getRankColor(rank), colour) << rank;
}

}  // namespace
