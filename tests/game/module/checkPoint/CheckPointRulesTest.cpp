// The campaign's rules: the page the book opens at, the chapter lookups,
// the troop and march checks and the sweep's number of runs.
#include <gtest/gtest.h>

#include "CheckPointFixture.h"
#include "game/data/datas/TechInfoData.h"
#include "game/data/datas/march/MarchOwnerData.h"
#include "game/data/vo/march/MapMarchDataReceiveVo.h"
#include "game/module/checkPoint/logic/CountryCheckPointLogic.h"

namespace checkpointtest {
namespace {

using game::CountryCheckPointLogic;

// Puts stages, chapter rows, research and marches into the shared game data and checks what
// CountryCheckPointLogic makes of them. The logic and its data are singletons, so whatever one
// step stores is still there for the next, and the tests clear the reported stages where a case
// must start from nothing. A stage id is its chapter times 1000 plus its place in the chapter, and
// place 8 is the boss: 2005 is an ordinary stage of chapter 2, 3008 the boss of chapter 3.
class CheckPointRulesTest : public CheckPointFixture {
protected:
    CountryCheckPointLogic& rules = CountryCheckPointLogic::getInstance();
};

TEST_F(CheckPointRulesTest, TheBookOpensAtTheChapterThePlayerStandsAt) {
    // Both flags are 0 or 1. A boss with passed 1 and award 0 has a chapter award waiting to be
    // collected.
    struct Stage {
        uint32_t id, passed, award;
    };
    // The page counts from 0, so page 1 is chapter 2. With 2008 passed and collected the player
    // moves on to chapter 3, which is page 2. A false worldDone keeps page 0 even when 3008 is
    // passed.
    struct Case {
        const char* name;
        bool worldDone;
        std::vector<Stage> stages;
        int page;
    };
    // Chapters 1 to 4 exist; the rule's fixed 8 is tested with a boss beyond them below.
    const std::vector<Case> cases = {
        {"nothing reported", true, {}, 0},
        {"tutorial's world-map section open", false, {{3008, 1, 1}}, 0},
        {"awards waiting in chapters 2 and 3",
         true,
         {{1008, 1, 1}, {3008, 1, 0}, {2008, 1, 0}, {3005, 1, 0}},
         1},
        {"highest a passed boss: the next chapter", true, {{1008, 1, 1}, {2008, 1, 1}}, 2},
        {"highest a boss not passed", true, {{2008, 0, 0}}, 1},
        {"highest an ordinary stage", true, {{3005, 1, 0}, {1002, 1, 0}}, 2},
        {"a boss fought but not passed waits for nothing", true, {{1008, 0, 0}, {2003, 1, 0}}, 1},
        // The chapter after the last has no page: the book stays on the last.
        {"the last chapter's boss passed and collected", true, {{4008, 1, 1}}, 3},
    };
    for (const Case& c : cases) {
        // The rule looks at the highest stage reported, so a stage left from the case before would
        // change the page.
        game::CheckPointData::getInstance().dataDispose();
        game::NoobData::outCmpl = c.worldDone;
        for (const Stage& s : c.stages) stage(s.id, s.passed, s.award);
        EXPECT_EQ(rules.turnPageIndex(), c.page) << c.name;
    }
    // With eight chapters, a passed and collected boss of chapter 8 keeps the book on chapter 8.
    for (uint32_t ch = 5; ch <= 9; ++ch) chapter(kType, ch, "0");
    game::CheckPointData::getInstance().dataDispose();
    stage(8008, 1, 1);
    // Page 7 is chapter 8. Chapter 9 has a row by now and would be page 8, so it is the fixed
    // limit that holds the book here and not the lack of a next chapter.
    EXPECT_EQ(rules.turnPageIndex(), 7);
    stage(7008, 1, 1);
    game::CheckPointData::getInstance().dataDispose();
    stage(7008, 1, 1);
    // This is the same number reached another way: chapter 7 is page 6, and its passed and
    // collected boss moves the book one page on.
    EXPECT_EQ(rules.turnPageIndex(), 7) << "chapter 7's boss passed: chapter 8";
}

TEST_F(CheckPointRulesTest, ChapterLookupsGiveTheRowOrNothing) {
    auto rows = rules.getModeCheckPointInfoCfgVo(kType, 2);
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows.front()->typeId, 2001u);
    EXPECT_EQ(rows.back()->typeId, 2008u);
    EXPECT_EQ(rules.getMaxCheckPointId(kType, 2), 2008u);
    // A chapter without rows gives 0, not an error.
    EXPECT_EQ(rules.getMaxCheckPointId(kType, 9), 0u);
    EXPECT_TRUE(rules.getMaxCheckPointBo(3008));
    EXPECT_FALSE(rules.getMaxCheckPointBo(3007));
    // The id ends in 8 as a boss's does, but the answer depends on a row being there.
    EXPECT_FALSE(rules.getMaxCheckPointBo(9008)) << "no row";
    ASSERT_TRUE(rules.getCheckPointLargeInfo(2005));
    EXPECT_EQ(rules.getCheckPointLargeInfo(2005)->id, kType * 100 + 2);
    EXPECT_EQ(rules.getCheckPointLargeInfo(9001), nullptr);
    // The number passed is the chapter asked about itself, not the one before it: chapter 4 exists
    // and chapter 5 does not.
    EXPECT_TRUE(rules.judgeNextLargeCheckPointBo(kType, 4));
    EXPECT_FALSE(rules.judgeNextLargeCheckPointBo(kType, 5));
    EXPECT_EQ(rules.getMaxCheckPointLev(), kChapters);
    ASSERT_TRUE(rules.getCheckPreTypeCfgVo(kType, 1008));
    EXPECT_EQ(rules.getCheckPreTypeCfgVo(kType, 1008)->name, "stage1008");
    EXPECT_EQ(rules.getCheckPreTypeCfgVo(kType + 1, 1008), nullptr);
    // Another type with a tenth chapter makes ten chapters.
    chapter(kType + 1, 10, "0");
    // The answer is the highest chapter number over all types, not a count of rows, since this
    // type has no chapters 5 to 9.
    EXPECT_EQ(rules.getMaxCheckPointLev(), 10u);
}

TEST_F(CheckPointRulesTest, RecommendedTroopsNeedARowAndAKnownResearch) {
    auto detail = rules.getCheckPointDetailCfgVo(1001);
    ASSERT_TRUE(detail);
    EXPECT_TRUE(rules.judgeArmyBo(*detail)) << "types without research";
    // The row is copied, changed and put back under its own id. Each type then asks for a research
    // of its own: 701, 702 and 703.
    for (uint32_t id : {1u, 2u, 3u}) {
        auto row = *store->armyType.get(id);
        row.pretechtype = 700 + id;
        store->armyType.add(id, row);
    }
    // No research is known yet, so all three types are locked and none can be recommended.
    EXPECT_FALSE(rules.judgeArmyBo(*detail));
    EXPECT_TRUE(CountryCheckPointLogic::armyLocked(2));
    auto tech = std::make_shared<game::TechItemVo>();
    tech->id = 702;
    // Status 1 is a research under way and 0 a finished one. Only type 2's research is in the
    // list, and that is enough for stage 1001.
    tech->status = 1;
    game::TechInfoData::getInstance().createTechList().push_back(tech);
    EXPECT_TRUE(rules.judgeArmyBo(*detail)) << "a research under way counts";
    EXPECT_TRUE(CountryCheckPointLogic::armyLocked(2)) << "but its type stays locked";
    // The list shares this object, so the change reaches the stored research without adding it
    // again.
    tech->status = 0;
    EXPECT_FALSE(CountryCheckPointLogic::armyLocked(2));
}

TEST_F(CheckPointRulesTest, OneCheckpointMarchAtATime) {
    EXPECT_TRUE(rules.judgeCanCheckPoint());
    auto march = std::make_shared<game::MapMarchDataReceiveVo>();
    march->i64MarchID = game::UInt64(9000, 0);
    // Type 3 is some other march and does not count. Only the march of type 9 added below blocks a
    // new one.
    march->sMarchType = 3;
    game::MarchOwnerData::getInstance().add(march);
    EXPECT_TRUE(rules.judgeCanCheckPoint());
    auto toStage = std::make_shared<game::MapMarchDataReceiveVo>();
    toStage->i64MarchID = game::UInt64(9001, 0);
    toStage->sMarchType = 9;
    game::MarchOwnerData::getInstance().add(toStage);
    EXPECT_FALSE(rules.judgeCanCheckPoint());
    // Marches are removed by their id written as a decimal string, here the low word 9001. The
    // march of type 3 stays and still blocks nothing.
    game::MarchOwnerData::getInstance().remove("9001");
    EXPECT_TRUE(rules.judgeCanCheckPoint());
}

TEST_F(CheckPointRulesTest, ASweepRunsWhatTheEnergyPaysForAndTheBossAllows) {
    struct Case {
        uint32_t energy, cost;
        bool boss;
        uint32_t maxAttact, fights, most;
    };
    // The result is the smaller of the runs the energy pays for and the fights the boss has left.
    // 50 / 8 gives 6. With 100 / 10 = 10 runs paid for, the boss allows 5 - 2 = 3, and with 25 /
    // 10 = 2 the energy decides. Seven fights of five must give 0 and not wrap around, as the
    // numbers are unsigned. A cost of 0 must not be divided by: the boss's 5 - 1 = 4 or the fixed
    // bound applies.
    for (const Case& c :
         {Case{50, 8, false, 0, 0, 6}, Case{100, 10, true, 5, 2, 3}, Case{25, 10, true, 5, 2, 2},
          Case{100, 10, true, 5, 5, 0}, Case{100, 10, true, 5, 7, 0},
          // A stage that costs nothing has a fixed bound.
          Case{0, 0, false, 0, 0, CountryCheckPointLogic::FREE_SWEEP_MOST}, Case{0, 0, true, 5, 1, 4}})
        EXPECT_EQ(CountryCheckPointLogic::sweepMost(c.energy, c.cost, c.boss, c.maxAttact, c.fights), c.most)
            << c.energy << " " << c.cost << " " << c.boss;
}

}  // namespace
}  // namespace checkpointtest
