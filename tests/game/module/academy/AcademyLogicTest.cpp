// The research rules over small tables: look-ups, prerequisites, the
// city-hall gate, summed effects and their texts, the bonus lines and the
// research query.

#include <gtest/gtest.h>

#include "game/configs/database/vo/TechTreeCommCfgVo.h"
#include "game/configs/database/vo/TechTreeUplevCfgVo.h"
#include "game/data/CityData.h"
#include "game/data/StoreTestSupport.h"
#include "game/data/datas/TechInfoData.h"
#include "game/data/vo/BuildDataVo.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/ITechUpdate.h"
#include "game/module/academy/logic/AcademyLogic.h"
#include "game/net/manager/SendActionManager.h"
#include "game/net/support/LoopbackGameConnection.h"

namespace {

using game::AcademyLogic;

// Checks the research rules of AcademyLogic against tables small enough to add up by hand. SetUp()
// writes tech and level rows into the config store and a city with a level 4 hall into CityData;
// the tests then add research records with researched() and compare the answers. The rules read
// this global state rather than taking it as arguments, so rows, city and records must be in place
// before a call. The last test covers the network side, where the same call either sends a query
// or notifies watchers.
class AcademyLogicTest : public storetest::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // Tech 11 (category 1, cell 1/2): levels 1-3 of effect 2504 worth 100, 150, 200.
        tech(11, 1, 1, 2, 0);
        for (uint32_t l = 1; l <= 3; ++l) level(11, l, 2504, 50 + 50 * l);
        // Tech 12 (category 1): level 1 effect 7, level 2 effect 8; needs tech 11 at 2.
        tech(12, 1, 2, 1, 5);
        level(12, 1, 7, 30).pretype1 = 11;
        store->techTreeUplev.get(1201);
        // Row 1201 is level 1 of tech 12. Only this row has a prerequisite; the level 2 row below
        // has none.
        const_cast<game::TechTreeUplevCfgVo&>(*store->techTreeUplev.get(1201)).pretypelevel1 = 2;
        level(12, 2, 8, 40);
        // Tech 21 (category 2): a duration; tech 31 (category 3) a plain number.
        tech(21, 2, 1, 1, 0);
        level(21, 1, 9, 3700).showValue = 2;
        const_cast<game::TechTreeUplevCfgVo&>(*store->techTreeUplev.get(2101)).showValue = 2;
        tech(31, 3, 1, 1, 0);
        level(31, 1, 10, 5);
        const_cast<game::TechTreeUplevCfgVo&>(*store->techTreeUplev.get(3101)).showValue = 1;
        auto full = std::make_shared<game::CityDataFull>();
        game::BuildDataVo hall;
        hall.index = 1;
        hall.type = 1;
        // Level 4 is one short of the level 5 that the gate test asks for, so raising the hall by
        // one opens that category.
        hall.level = 4;
        full->buildData.push_back(hall);
        game::CityData::cityDataFull = full;
    }
    void tech(uint32_t id, uint32_t category, uint32_t row, uint32_t col, uint32_t cityLevel) {
        game::TechTreeCommCfgVo vo;
        vo.id = id;
        vo.name = "tech" + std::to_string(id);
        vo.techtype = category;
        vo.row = row;
        vo.col = col;
        vo.precitylev = cityLevel;
        vo.maxlevel = 3;
        store->techTreeComm.add(id, vo);
    }
    // Returns the stored row, not the local one, so a caller can set further fields such as
    // pretype1 or showValue on the result.
    game::TechTreeUplevCfgVo& level(uint32_t id, uint32_t l, uint32_t effect, uint32_t value) {
        game::TechTreeUplevCfgVo vo;
        vo.id = id * 100 + l;
        vo.techId = id;
        vo.level = l;
        vo.effecttype = effect;
        vo.effectvalue = value;
        store->techTreeUplev.add(vo.id, vo);
        return const_cast<game::TechTreeUplevCfgVo&>(*store->techTreeUplev.get(vo.id));
    }
    static void researched(uint32_t id, uint32_t level, uint32_t status = 0) {
        auto& list = game::TechInfoData::getInstance().createTechList();
        auto vo = std::make_shared<game::TechItemVo>();
        vo->id = id;
        vo->level = level;
        vo->status = status;
        // This always appends, so a second call for the same tech would leave two records. Tests
        // change an existing one through getItem() instead.
        list.push_back(vo);
    }
};

TEST_F(AcademyLogicTest, LookUpsFindRowsAndCells) {
    EXPECT_EQ(AcademyLogic::getTechTreeCommCfgVo(12)->id, 12u);
    EXPECT_EQ(AcademyLogic::getTechTreeCommCfgVo(99), nullptr);
    EXPECT_EQ(AcademyLogic::getTechLevelData(11, 3)->effectvalue, 200u);
    EXPECT_EQ(AcademyLogic::getTechLevelData(11, 4), nullptr);
    // Tech 12 sits at row 2, column 1 and tech 11 at row 1, column 2 of the same category, so
    // mixing up row and column would find 11.
    EXPECT_EQ(AcademyLogic::sameRowTechCfgVo(2, 1, 1)->id, 12u);
    EXPECT_EQ(AcademyLogic::sameRowTechCfgVo(2, 1, 2), nullptr);
    EXPECT_EQ(AcademyLogic::sameRowTechCfgVo(3, 3, 1), nullptr);
}

TEST_F(AcademyLogicTest, TheCityHallGateOfACategory) {
    struct Case {
        uint32_t category;
        uint32_t level;
        bool closed;
    };
    // Category 1 opens at 0 (its first row decides), 4 has no rows; category 5 needs a level 5 hall.
    tech(41, 5, 1, 1, 5);
    // Category 1 also holds tech 12, which needs hall level 5, yet the expected answer is tech
    // 11's 0. With the hall at 4, only category 5 is closed.
    for (const Case& c : {Case{1, 0, false}, Case{4, 0, false}, Case{5, 5, true}}) {
        SCOPED_TRACE(c.category);
        EXPECT_EQ(AcademyLogic::getTechTypePreCityLev(c.category), c.level);
        EXPECT_EQ(AcademyLogic::isTechTypeClosed(c.category), c.closed);
    }
    // A hall exactly at the required level is enough to open the category.
    game::CityData::cityDataFull->buildData[0].level = 5;
    EXPECT_FALSE(AcademyLogic::isTechTypeClosed(5));
}

TEST_F(AcademyLogicTest, PrerequisitesNeedTheirStoredLevel) {
    const auto& row12 = *AcademyLogic::getTechTreeCommCfgVo(12);
    // Tech 11 names no prerequisite, so it passes although nothing has been researched yet.
    EXPECT_TRUE(AcademyLogic::judgePreLine(*AcademyLogic::getTechTreeCommCfgVo(11)));
    EXPECT_FALSE(AcademyLogic::judgePreLine(row12));  // no record
    researched(11, 1);
    EXPECT_FALSE(AcademyLogic::judgePreLine(row12));
    EXPECT_FALSE(AcademyLogic::isConOk(11, 2));
    game::TechInfoData::getInstance().getItem(11)->level = 2;
    game::TechInfoData::getInstance().getItem(11)->status = 1;  // a running research still counts its level
    EXPECT_TRUE(AcademyLogic::judgePreLine(row12));
    EXPECT_TRUE(AcademyLogic::isConOk(11, 2));
    tech(50, 1, 4, 1, 0);  // no level rows
    // Prerequisites are stored on level rows, so a tech without any fails instead of counting as
    // free of conditions.
    EXPECT_FALSE(AcademyLogic::judgePreLine(*AcademyLogic::getTechTreeCommCfgVo(50)));
}

TEST_F(AcademyLogicTest, SummedEffectsCountTheCurrentLevelsEffectOnly) {
    EXPECT_DOUBLE_EQ(AcademyLogic::getTotalEffevtValue(2504), 0);  // no list yet
    researched(11, 3);
    researched(12, 2);
    researched(31, 0);
    // Tech 11 at level 3 adds up all its levels: 100 + 150 + 200 = 450, reported as 4.5.
    EXPECT_DOUBLE_EQ(AcademyLogic::getTotalEffevtValue(2504), 4.5);
    // Tech 12 stands at level 2 with effect 8, so 30 + 40 = 70 gives 0.7, even though the 30
    // belongs to a row of effect 7. Asking for effect 7 therefore yields 0.
    EXPECT_DOUBLE_EQ(AcademyLogic::getTotalEffevtValue(8), 0.7);  // level 1's value included
    EXPECT_DOUBLE_EQ(AcademyLogic::getTotalEffevtValue(7), 0);
    EXPECT_DOUBLE_EQ(AcademyLogic::getTotalEffevtValue(10), 0);  // level 0 adds nothing
}

TEST_F(AcademyLogicTest, EffectTexts) {
    struct Case {
        uint32_t tech, level;
        bool exact;
        const char* text;
    };
    // Without `exact` the levels are summed, so tech 11 at level 2 gives 100 + 150 and reads
    // 2.50%; with it only that level's 200 counts and reads 2.00%. Level 5 has no row and falls
    // back to zero. Tech 31 has a single level, so both ways read 5.
    for (const Case& c : {Case{11, 0, false, "0.00%"}, Case{11, 2, false, "2.50%"},
                          Case{11, 3, true, "2.00%"}, Case{11, 5, true, "0.00%"}, Case{21, 0, false, "0"},
                          Case{31, 1, false, "5"}, Case{31, 1, true, "5"}}) {
        SCOPED_TRACE(std::to_string(c.tech) + "/" + std::to_string(c.level));
        EXPECT_EQ(AcademyLogic::getAddRata(c.tech, c.level, c.exact), c.text);
    }
    EXPECT_NE(AcademyLogic::getAddRata(21, 1), "0");  // a duration text
}

TEST_F(AcademyLogicTest, BonusLinesListEachEffectOnceAndSkipRunningResearch) {
    researched(11, 3);
    // Status 1 marks this research as running, which keeps effect 10 out of the lines although the
    // tech has a level.
    researched(31, 1, 1);
    tech(13, 1, 3, 1, 0);
    level(13, 1, 2504, 10);
    researched(13, 1);
    const auto lines = AcademyLogic::getAllArmyUp({"2504", "10"});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].name, "tech11");
    // Techs 11 and 13 share effect 2504 and merge into one line under the first tech's name: 450 +
    // 10 = 460, shown as 4.6.
    EXPECT_DOUBLE_EQ(lines[0].value, 4.6);
}

// Records the ids it is notified with, so the test can tell a local notification from a network
// query.
struct TechWatcher : game::ITechUpdate {
    std::vector<uint32_t> seen;
    void update(uint32_t id) override { seen.push_back(id); }
};

TEST_F(AcademyLogicTest, TheResearchQueryAsksOnlyWithoutAList) {
    nettest::LoopbackGameConnection server;
    TechWatcher watcher;
    game::InterFaceManager::getInstance().add(&watcher);
    AcademyLogic::getTechAllInfo();
    const auto frames = server.frames(1);
    ASSERT_EQ(frames.size(), 1u);
    const std::vector<uint8_t> body(frames[0].begin() + 4, frames[0].begin() + 6);
    // Bytes 2 and 3 hold the action id, low byte first: 0xE5 and 0x13 make 5093. The two body
    // bytes follow.
    EXPECT_EQ(frames[0][2] | frames[0][3] << 8, 5093);
    EXPECT_EQ(body, (std::vector<uint8_t>{1, 0}));
    EXPECT_TRUE(watcher.seen.empty());
    researched(11, 1);
    AcademyLogic::getTechAllInfo();
    // With a list present, watchers are told at once with id 0 and no reply is needed.
    EXPECT_EQ(watcher.seen, std::vector<uint32_t>{0});
    EXPECT_EQ(server.frames(1).size(), 1u);  // nothing more sent
    // The manager was handed the address of a local object, so it is removed before that object
    // goes out of scope.
    game::InterFaceManager::getInstance().remove(&watcher);
    game::SendActionManager::getInstance().resetForTests();
}

}  // namespace
