// Building, upgrading, finishing, speeding up and cancelling against the
// local test peer: the server's answers and pushes reach the city's
// buildings, the job store and the bag; refused requests show their error
// texts and change nothing. Costs and times are the configured ones of the
// sample database, cut by the bonus the server tells.

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "game/data/CityData.h"
#include "game/module/city/logic/CityNetLogic.h"
#include "game/module/city/logic/TimeQueueNetLogic.h"
#include "game/net/session/EconomyLoopback.h"
#include "peer/PeerShop.h"

namespace {

// The sample account's city hall stands on slot 1.
constexpr uint32_t HALL_SLOT = 1;

using game::UInt64;

class BuildingsAgainstThePeerTest : public sessiontest::EconomyLoopback {
protected:
    static game::BuildDataVo* slot(uint32_t index) {
        return game::CityData::cityDataFull->getBuildByIndex(index);
    }
    static const game::TimeQueueData::List& jobs() { return *game::TimeQueueData::getInstance().timeList(); }
    static game::CityNetLogic& city() { return game::CityNetLogic::getInstance(); }
    static game::TimeQueueNetLogic& queues() { return game::TimeQueueNetLogic::getInstance(); }
};

TEST_F(BuildingsAgainstThePeerTest, AnUpgradeRunsAsAJobUntilAnItemFinishesIt) {
    items->bag = {{41, 210001, 2, 0, 1200, 0}};  // speed-ups of 20 minutes (data 1: seconds)
    // A job longer than the free time: the hall's configured 2 minutes are within it.
    buildings->secondsPerLevel = 300;
    loginAndSettle();
    city().cityBuildUpgrade(UInt64(1001, 0), 4);  // the city hall, level 3
    ASSERT_TRUE(pump([&] { return jobs().size() == 1; }));
    ASSERT_TRUE(pump([&] { return slot(HALL_SLOT)->status == 2; }));
    const auto job = jobs().front();
    EXPECT_EQ(job->targetId, UInt64(1001, 0));
    EXPECT_EQ(job->data4, 4u);
    EXPECT_EQ(job->remainingTime(serverSeconds()), 1200);

    // The builders are busy; the job is not near its end.
    city().cityBuildUpgrade(UInt64(1002, 0), 3);
    EXPECT_EQ(errorShown(), "The builders are busy");
    queues().speedUp(job->id, 1);
    EXPECT_EQ(errorShown(), "Not free yet");
    EXPECT_EQ(slot(5)->status, 0u);

    // One item takes the 20 minutes off: the job ends and the hall stands at level 4.
    queues().speedUp(job->id, 2, 210001, 1200);
    ASSERT_TRUE(pump([&] { return jobs().empty() && slot(HALL_SLOT)->level == 4; }));
    EXPECT_EQ(slot(HALL_SLOT)->status, 0u);
    EXPECT_EQ(slot(HALL_SLOT)->oldStatus, 2u);
    ASSERT_TRUE(pump([] { return game::ItemInfoData::getInstance().getItemVoById("41")->amount == 1; }));
    EXPECT_EQ(buildings->buildings().front().level, 4u);
}

TEST_F(BuildingsAgainstThePeerTest, ABuildOnAnEmptyPlotIsFinishedFreeNearItsEnd) {
    loginAndSettle();
    city().cityBuildBuilding(17, 30);
    ASSERT_TRUE(pump([&] { return jobs().size() == 1 && slot(30)->status == 1; }));
    EXPECT_EQ(slot(30)->type, 17u);
    EXPECT_NE(slot(30)->id, UInt64());
    // The plot is taken now.
    city().cityBuildBuilding(18, 30);
    EXPECT_EQ(errorShown(), "Error (protocol 5081，result：2）");
    // 300 seconds left, within the free time.
    queues().speedUp(jobs().front()->id, 1);
    ASSERT_TRUE(pump([&] { return jobs().empty() && slot(30)->status == 0; }));
    EXPECT_EQ(slot(30)->level, 1u);
}

TEST_F(BuildingsAgainstThePeerTest, ACancelledUpgradeLeavesTheBuildingAsItWas) {
    loginAndSettle();
    city().cityBuildUpgrade(UInt64(1002, 0), 3);
    ASSERT_TRUE(pump([&] { return jobs().size() == 1; }));
    // Help needs an alliance.
    queues().speedUp(jobs().front()->id, 3);
    EXPECT_EQ(errorShown(), "No alliance");
    queues().requestRemoveQueue(jobs().front()->id);
    ASSERT_TRUE(pump([&] { return jobs().empty(); }));
    ASSERT_TRUE(pump([&] { return slot(5)->status == 0; }));
    EXPECT_EQ(slot(5)->level, 2u);
}

TEST_F(BuildingsAgainstThePeerTest, AnInstantUpgradeCostsGoldAndAJobEndsWhenItIsDue) {
    loginAndSettle();
    ASSERT_EQ(gold(), 1000u);
    city().cityUpgradeImmediately(UInt64(1002, 0), 3);
    ASSERT_TRUE(pump([&] { return slot(5)->level == 3; }));
    ASSERT_TRUE(pump([&] { return gold() == 970; }));  // 10 gold a level
    // A wrong level is refused.
    city().cityUpgradeImmediately(UInt64(1002, 0), 5);
    EXPECT_EQ(errorShown(), "Error (protocol 5081，result：4）");

    // A demolition job ends when the server's time reaches it.
    city().cityBuildDestroy(UInt64(1002, 0));
    ASSERT_TRUE(pump([&] { return jobs().size() == 1 && slot(5)->status == 3; }));
    peer->options().serverTimeMs += 900 * 1000;
    buildings->finishDue();
    ASSERT_TRUE(pump([&] { return jobs().empty() && slot(5)->id == UInt64(); }));
    EXPECT_EQ(slot(5)->level, 1u);

    // Not enough gold for an instant build.
    state->amounts.front().value = 5;
    city().cityBuildImmediately(17, 30);
    EXPECT_EQ(errorShown(), "Not enough gold");
}

TEST_F(BuildingsAgainstThePeerTest, BuildsAndUpgradesTakeTheConfiguredCostAndTimeCutByTheToldBonus) {
    struct Case {
        const char* what;
        uint32_t speedAdd;
        std::function<void()> order;
        // The configured cost (wood, stone, food) and the job's seconds.
        uint32_t wood, stone, food, seconds;
    };
    const Case cases[] = {
        {"the hall to level 4: W1600 S1600 F800, 2 minutes", 0,
         [] { city().cityBuildUpgrade(UInt64(1001, 0), 4); }, 1600, 1600, 800, 120},
        {"a new farm: W100 S100 F50, its level 1's 30 s", 0, [] { city().cityBuildBuilding(17, 30); }, 100,
         100, 50, 30},
        {"the hall with a bonus of 50 %: 120 / 1.5", 5000,
         [] { city().cityBuildUpgrade(UInt64(1001, 0), 4); }, 1600, 1600, 800, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        buildings->speedAdd = c.speedAdd;
        loginAndSettle();
        ASSERT_TRUE(pump([&] { return game::CityData::player->buildSpeedAdd == c.speedAdd; }))
            << "the bonus the panels cut by";
        const uint32_t wood = game::CityData::player->wood, stone = game::CityData::player->stone,
                       food = game::CityData::player->food;
        c.order();
        ASSERT_TRUE(pump([&] { return jobs().size() == 1; }));
        EXPECT_EQ(jobs().front()->remainingTime(serverSeconds()), int64_t(c.seconds));
        ASSERT_TRUE(pump([&] { return game::CityData::player->wood == wood - c.wood; }));
        EXPECT_EQ(game::CityData::player->stone, stone - c.stone);
        EXPECT_EQ(game::CityData::player->food, food - c.food);
        EXPECT_EQ(state->amount(104), 1000000 - c.wood) << "the peer's own amount";
    }
}

TEST_F(BuildingsAgainstThePeerTest, AnUpgradeWithoutItsResourcesIsRefusedAndTakesNothing) {
    for (auto& a : state->amounts)
        if (a.type == 103) a.value = 1599;  // a stone short of the hall's level 4
    loginAndSettle();
    city().cityBuildUpgrade(UInt64(1001, 0), 4);
    EXPECT_EQ(errorShown(), "Error (protocol 5081，result：13）");
    EXPECT_TRUE(jobs().empty());
    EXPECT_EQ(state->amount(103), 1599u);
    EXPECT_EQ(state->amount(104), 1000000u);
    EXPECT_EQ(slot(HALL_SLOT)->status, 0u);
}

TEST_F(BuildingsAgainstThePeerTest, AnInstantUpgradeCostsTheGoldThePanelAsksForItsTime) {
    // The gold shop's time speed-ups (data 1: the seconds they take off) price the 120 s of the hall's
    // level 4 as the panel does: the first whose data 1 covers the time (300, for 10 gold).
    testpeer::PeerShop shop(*peer, *state);
    shop.goods = {
        {1001, 400001, 300, 0, 1, 10}, {1001, 400001, 3600, 0, 1, 80}, {1001, 400002, 28800, 0, 1, 400}};
    buildings->priceFromTheGoldShop(shop);
    ASSERT_EQ(shop.timePrice(*buildings->rules, 120), std::optional<uint64_t>(10));
    EXPECT_EQ(shop.timePrice(*buildings->rules, 1500), std::optional<uint64_t>(80)) << "the hour covers it";
    EXPECT_EQ(shop.timePrice(*buildings->rules, 30000), std::optional<uint64_t>(800)) << "2 of the largest";
    loginAndSettle();
    city().cityUpgradeImmediately(UInt64(1001, 0), 4);
    ASSERT_TRUE(pump([&] { return slot(HALL_SLOT)->level == 4; }));
    ASSERT_TRUE(pump([&] { return gold() == 990; }));
    EXPECT_EQ(state->amount(104), 1000000u - 1600) << "and the level's resources";
    // The next level's 150 s cost 10 as well: with 9 gold it is refused.
    state->amounts.front().value = 9;
    city().cityUpgradeImmediately(UInt64(1001, 0), 5);
    EXPECT_EQ(errorShown(), "Not enough gold");
    EXPECT_EQ(slot(HALL_SLOT)->level, 4u);
}

}  // namespace
