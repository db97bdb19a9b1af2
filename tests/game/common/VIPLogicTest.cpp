// The VIP rules over the table `vip`: thresholds and bands, levels around the
// thresholds, activation at the end instant, queues, bonuses and privilege lines.
#include <gtest/gtest.h>

#include "game/data/StoreTestSupport.h"
#include "game/data/VIPLogic.h"

namespace {

using game::CityData;
using game::VIPLogic;

// Fixture with three VIP levels. A row's exp is the step from its level to the next and not a
// running total, so level 2 begins at 100 points and level 3 at 100 + 200 = 300.
class VIPLogicTest : public storetest::StoreTest {
protected:
    // The base runs first because the rows below are added to the store. The player is new for
    // each test, so points and end times don't carry over.
    void SetUp() override {
        StoreTest::SetUp();
        CityData::player = std::make_shared<game::PlayerVo>();
        // Levels 1 to 3 need 100, 200 and 300 points to go on.
        const uint32_t exps[] = {100, 200, 300};
        // The queue fields differ on purpose in where they start: buildQueue is 0 at level 1 and 1
        // at level 2, techQueue is already 1 at level 1, and armyQueue is 2 throughout.
        for (uint32_t level = 1; level <= 3; ++level) {
            game::VipCfgVo row;
            row.id = row.lev = level;
            row.exp = exps[level - 1];
            row.addspeedbuild = level * 5;
            row.buildQueue = level - 1;
            row.techQueue = level;
            row.armyQueue = 2;
            row.addspeedfood = level * 10;
            store->vip.add(level, row);
        }
    }
    std::string languageXml() const override {
        return "<language><time><minute>min</minute></time><vip><ge> pcs</ge><autoYes>yes</autoYes>"
               "<vipTurnpage><addspeedbuild>Free</addspeedbuild><addspeedfood>Food</addspeedfood>"
               "<viptaskcount>VipTasks</viptaskcount><autonormaltask>Auto</autonormaltask>"
               "<nameeffect>Name</nameeffect><additionalTraining>Trainers</additionalTraining>"
               "</vipTurnpage><vipItem><vipEndTime>End</vipEndTime><VIPLevel>Level</VIPLevel>"
               "<VIPExp>Points</VIPExp><VIPTomorrowReward>Tomorrow</VIPTomorrowReward>"
               "<VIPLoginDay>Days</VIPLoginDay></vipItem></vip></language>";
    }
    // Changes one row by copying it, applying the change and adding the copy under the same id,
    // where it takes the place of the old row. The level must exist, since the result of get is
    // dereferenced unchecked.
    template <class Change>
    void edit(uint32_t level, Change change) {
        game::VipCfgVo row = *store->vip.get(level);
        change(row);
        store->vip.add(level, row);
    }
    VIPLogic& vip = VIPLogic::getInstance();
};

TEST_F(VIPLogicTest, ThresholdsAndTheTableInIdOrder) {
    // The total for an id is the sum of the steps below it: 100 + 200 = 300 for level 3. Id 4 has
    // no row and still yields 600, the points past the last step. -1 gives the same 300 as a call
    // without argument.
    const std::pair<int64_t, uint32_t> thresholds[] = {{1, 0}, {2, 100}, {3, 300}, {4, 600}, {-1, 300}};
    for (auto [id, total] : thresholds) EXPECT_EQ(vip.getCurrentLevtTotalExp(id), total) << id;
    EXPECT_EQ(vip.getCurrentLevtTotalExp(), 300u) << "without argument: the points of the top level";
    EXPECT_EQ(vip.getDataSource(), (std::vector<uint32_t>{1, 2, 3}));
    const auto rows = vip.getVipVec();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2]->exp, 300u);
}

TEST_F(VIPLogicTest, LevelAndBandAroundTheThresholds) {
    struct Case {
        uint32_t points, level, bandStart, bandEnd;
    };
    // A threshold belongs to the level it opens: 99 points are level 1, 100 points level 2. At the
    // top level the band does not move on but stays at 100 to 300, even for 599 or 100000 points.
    const Case cases[] = {{0, 1, 0, 100},     {99, 1, 0, 100},    {100, 2, 100, 300},   {299, 2, 100, 300},
                          {300, 3, 100, 300}, {599, 3, 100, 300}, {100000, 3, 100, 300}};
    for (const Case& c : cases) {
        CityData::player->vipExp = c.points;
        EXPECT_EQ(vip.vipLevel(), c.level) << c.points;
        EXPECT_EQ(vip.getVipLevelByExp(c.points), c.level) << c.points;
        EXPECT_EQ(vip.vipCurrentLevelExp(), c.bandStart) << c.points;
        EXPECT_EQ(vip.vipNextLevelExp(), c.bandEnd) << c.points;
    }
    EXPECT_EQ(vip.getVipMaxLev(), 3u);
}

TEST_F(VIPLogicTest, ActivationAtTheEndInstant) {
    struct Case {
        uint32_t endTime;
        bool isVip, isActive;
    };
    setNow(10000);
    // The two checks differ at one instant: with the clock at 10000, an end time of 10000 still
    // counts for isVip but no longer for isVipActivity. An end time of 0 is false for both.
    const Case cases[] = {{0, false, false}, {9999, false, false}, {10000, true, false}, {10001, true, true}};
    for (const Case& c : cases) {
        CityData::player->vipEndTime = c.endTime;
        EXPECT_EQ(vip.isVip(), c.isVip) << c.endTime;
        EXPECT_EQ(vip.isVipActivity(), c.isActive) << c.endTime;
    }
}

TEST_F(VIPLogicTest, ActivationGatesTheQueuesAndBonusesButNotTheFreeTime) {
    edit(3, [](auto& row) { row.addarmydef = 4; });
    setNow(10000);
    CityData::player->vipExp = 300;  // level 3
    // 10000 is among the inactive times although isVip is true there, so queues and bonuses follow
    // isVipActivity. Each queue count falls back to 1 and the food bonus to 0, while the free time
    // stays at 3 * 5 = 15.
    for (uint32_t endTime : {0u, 9999u, 10000u}) {
        CityData::player->vipEndTime = endTime;
        for (uint32_t type : {1u, 2u, 4u}) EXPECT_EQ(vip.getTimeQueueNum(type), 1u) << endTime << "/" << type;
        EXPECT_EQ(vip.getTotalEffevtValue2(2019), 0) << endTime;
        EXPECT_EQ(vip.freeBuildTime(), 15u) << endTime;
    }

    CityData::player->vipEndTime = 10001;
    // One queue is there without VIP and the row's number comes on top. At level 3 that is 1 + 2
    // building, 1 + 3 tech and 1 + 2 army queues. Types 3 and 5 match no queue field and stay at
    // 1.
    const std::pair<uint32_t, uint32_t> queues[] = {{1, 3}, {2, 4}, {4, 3}, {3, 1}, {5, 1}};
    for (auto [type, count] : queues) EXPECT_EQ(vip.getTimeQueueNum(type), count) << type;
    EXPECT_EQ(vip.getTimeQueueNum(), 3u) << "without argument: building queues";
    // 2019 reads addspeedfood, 3 * 10 = 30, and 2126 reads the addarmydef of 4 set at the top of
    // this test. The other ids yield 0 and no error.
    const std::pair<uint32_t, double> effects[] = {{2019, 30}, {2126, 4}, {2018, 0}, {2001, 0}, {2099, 0}};
    for (auto [effect, value] : effects) EXPECT_EQ(vip.getTotalEffevtValue2(effect), value) << effect;
}

TEST_F(VIPLogicTest, TheLevelThatFirstGrantsAQueueWhateverThePlayersOwn) {
    CityData::player->vipExp = 0;  // level 1
    // The answer is the lowest level whose queue field is above 0: level 2 for building, as level
    // 1 has 0 there. 0 means that no level grants the type.
    const std::pair<uint32_t, uint32_t> firstLevels[] = {{1, 2}, {2, 1}, {4, 1}, {3, 0}};
    for (auto [type, level] : firstLevels) EXPECT_EQ(vip.getTimeQueueLevel(type), level) << type;
    for (uint32_t level = 1; level <= 3; ++level) edit(level, [](auto& row) { row.armyQueue = 0; });
    EXPECT_EQ(vip.getTimeQueueLevel(4), 0u) << "no level grants one";
}

TEST_F(VIPLogicTest, PrivilegeLinesKeepTheTableOrderAndSkipZeros) {
    // Level 4 is added for this test alone, with values chosen so that each way of writing a line
    // appears: minutes without a plus sign, a percentage, a count in pieces, and "yes" for a flag
    // of 1.
    game::VipCfgVo level;
    level.id = level.lev = 4;
    level.addspeedbuild = 5;
    level.addspeedfood = 10;
    level.viptaskcount = 2;
    level.autonormaltask = 1;
    level.nameeffect = 3;  // not 1: stands as the number
    level.armyQueue = 1;
    store->vip.add(4, level);
    game::VipCfgVo empty;
    empty.id = empty.lev = 5;
    store->vip.add(5, empty);
    using Line = VIPLogic::PrivilegeLine;
    const std::vector<Line> expected = {{"Free", "5min"}, {"Food", "+10%"}, {"VipTasks", "+2 pcs"},
                                        {"Auto", "yes"},  {"Name", "3"},    {"Trainers", "+1 pcs"}};
    // The armyQueue value comes out under the additionalTraining label, as "Trainers". Fields left
    // at 0 give no line, so six values make six lines.
    EXPECT_EQ(vip.createCatchMeet(4), expected);
    EXPECT_TRUE(vip.createCatchMeet(5).empty()) << "every value 0";
    EXPECT_TRUE(vip.createCatchMeet(11).empty()) << "no row";
}

TEST_F(VIPLogicTest, StatusRowLabels) {
    // Comparing the whole vector fixes the order of the labels as well as their number.
    EXPECT_EQ(vip.vipItemArr(), (std::vector<std::string>{"End", "Level", "Points", "Tomorrow", "Days"}));
}

}  // namespace
