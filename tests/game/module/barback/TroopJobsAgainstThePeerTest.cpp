// Troop training as the server's timed jobs, against the local test peer:
// a training order adds the barracks' job (4/7), two run at once and a
// third is refused; training at once is paid in gold or refused without it;
// disbanding more than held, or a type not held, is refused; a job's end
// adds the troops, a speed-up item ends it, a cancel adds nothing.

#include <gtest/gtest.h>

#include "game/data/CityData.h"
#include "game/data/TimeQueueSubType.h"
#include "game/data/TimeQueueType.h"
#include "game/data/datas/ArmyInfoData.h"
#include "game/data/datas/TimeQueueData.h"
#include "game/module/barback/logic/BarbackNetLogic.h"
#include "game/module/city/logic/TimeQueueNetLogic.h"
#include "game/net/session/CityEconomyLoopback.h"

namespace {

using game::BarbackNetLogic;

// Sends the client's training, disbanding, speed-up and cancel calls through a logged-in session
// and checks both ends of it. The helpers training() and held() read the client's data, while
// economy->troops is the peer's own count, so a check can tell whether the two agree. Each test
// logs in and then works through its orders on one shared state, so a later step counts on the
// jobs and troops an earlier one left behind. serverTimePasses moves the peer's clock so that a
// job comes due without a real wait.
constexpr uint32_t SPEARMEN = 1, RIDERS = 2, ARCHERS = 3;

class TroopJobsAgainstThePeerTest : public sessiontest::CityEconomyLoopback {
protected:
    // The base set-up goes first because economy, buildings and items are inherited. The starting
    // stock is 100 spearmen and no riders or archers, which the refusals and the zero counts below
    // rely on.
    void SetUp() override {
        CityEconomyLoopback::SetUp();
        useTroopTypes({{SPEARMEN, 1}, {RIDERS, 2}, {ARCHERS, 3}});
        economy->runJobs(*buildings);
        economy->troops.troops = {{SPEARMEN, 100}};
        items->bag = {{41, 210001, 2, 0, 1200, 0}};  // speed-ups of 20 minutes (data 1: seconds)
    }
    // Asks the client's queue data again on each call, so a check sees the jobs as they stand at
    // that moment. Indexing the result needs a job to be there, hence the size checks before it.
    static game::TimeQueueData::List training() {
        return game::TimeQueueData::getInstance().getQueueByTypes(game::TimeQueueType::ARMY,
                                                                  game::TimeQueueSubType::ARMY_TRAINING);
    }
    // The client's count of a type, which reads 0 for a type it does not hold.
    static int32_t held(uint32_t type) { return game::ArmyInfoData::getInstance().getDataById(type); }
    void serverTimePasses(uint32_t seconds) {
        // The clock moves before finishDue runs, so that jobs whose end falls within the added
        // span count as due. Widening to 64 bits before multiplying keeps a long span in
        // milliseconds from wrapping.
        peer->options().serverTimeMs += uint64_t(seconds) * 1000;
        buildings->finishDue();
    }
};

TEST_F(TroopJobsAgainstThePeerTest, TrainingRunsAsTheBarracksJobsTwoAtATime) {
    loginAndSettle();
    // Both ways of adding a job, beside a running one or alone, are expected to raise this same
    // list.
    const nettest::EconomyNotifications::Calls added = {"IBarback", "IWallCureBuildArmy", "ICureRepair(1)",
                                                        "IWallCureRepair(1)", "ITimeQueue"};
    run({
        {"a training order adds the barracks' job naming the type and the count",
         [] { BarbackNetLogic::trainingArmy(RIDERS, 5); },
         added,
         {},
         [] {
             const auto jobs = training();
             ASSERT_EQ(jobs.size(), 1u);
             EXPECT_EQ(jobs[0]->data1, RIDERS);
             // Five riders at 15 s each give the 75 s below. They are not held yet: troops are
             // credited when the job ends, not when it is ordered.
             EXPECT_EQ(jobs[0]->data2, 5u);
             EXPECT_EQ(jobs[0]->endTime - int32_t(jobs[0]->startTime), 75);  // configured: 15 s a unit
             EXPECT_EQ(held(RIDERS), 0);
         }},
        {"a second order runs beside it",
         [] { BarbackNetLogic::trainingArmy(ARCHERS, 2); },
         added,
         {},
         [] { EXPECT_EQ(training().size(), 2u); }},
        {"a third is refused while both run",
         [] { BarbackNetLogic::trainingArmy(SPEARMEN, 1); },
         {},
         refusal(5086, testpeer::PeerTroops::BUSY),
         [&] {
             // The refused order must leave both sides alone: two jobs at the client and all 100
             // spearmen at the peer.
             EXPECT_EQ(training().size(), 2u);
             EXPECT_EQ(economy->troops.troops[SPEARMEN], 100);
         }},
        {"the shorter job's end adds its troops and tells their count",
         [&] { serverTimePasses(60); },
         {"ITimeQueue", "IBarback", "IWallCureBuildArmy"},
         {},
         [] {
             // Two archers take 2 x 15 = 30 s and are done within the 60 s; the riders need 75 s
             // and have 15 s to go. The item's 1200 s in the next step more than covers that rest.
             ASSERT_EQ(training().size(), 1u);
             EXPECT_EQ(training()[0]->data1, RIDERS);
             EXPECT_EQ(held(ARCHERS), 2);
         }},
        {"an item ends the other job",
         [] { game::TimeQueueNetLogic::getInstance().speedUp(training()[0]->id, 2, 210001, 1200); },
         {"ITimeQueue", "ITimeQueue", "IBarback", "IWallCureBuildArmy"},
         {},
         {},
         [] { return training().empty() && held(RIDERS) == 5; }},
        {"another order", [] { BarbackNetLogic::trainingArmy(SPEARMEN, 4); }, added},
        {"its cancel adds nothing",
         [] { game::TimeQueueNetLogic::getInstance().requestRemoveQueue(training()[0]->id); },
         {"ITimeQueue"},
         {},
         [&] {
             EXPECT_TRUE(training().empty());
             // Still 100, not 104: the four spearmen of the cancelled job never reach the peer's
             // count.
             EXPECT_EQ(economy->troops.troops[SPEARMEN], 100);
         }},
    });
}

TEST_F(TroopJobsAgainstThePeerTest, TrainingAtOnceIsPaidInGoldAndRefusalsChangeNothing) {
    loginAndSettle();
    run({
        {"training at once adds the troops",
         [] { BarbackNetLogic::trainingArmyImmediately(RIDERS, 5); },
         {"IBarback", "IWallCureBuildArmy"},
         {},
         [&] {
             EXPECT_EQ(held(RIDERS), 5);
             EXPECT_TRUE(training().empty());
         }},
        {"without the gold it is refused",
         [&] {
             // The price is raised after the first purchase has gone through, so a single rider
             // now costs more than the player's gold.
             economy->troops.goldPerTroop = 1000000;
             BarbackNetLogic::trainingArmyImmediately(RIDERS, 1);
         },
         {},
         refusal(5086, testpeer::PeerTroops::NO_GOLD),
         [] { EXPECT_EQ(held(RIDERS), 5); }},
        {"disbanding more than held is refused",
         [] { BarbackNetLogic::disbandArmy(SPEARMEN, 101); },
         {},
         refusal(5086, testpeer::PeerTroops::NOT_ENOUGH),
         [] { EXPECT_EQ(held(SPEARMEN), 100); }},
        {"disbanding a type not held is refused",
         [] { BarbackNetLogic::disbandArmy(ARCHERS, 1); },
         {},
         refusal(5086, testpeer::PeerTroops::NO_TROOPS)},
        {"disbanding none is refused",
         [] { BarbackNetLogic::disbandArmy(SPEARMEN, 0); },
         {},
         refusal(5086, testpeer::PeerTroops::NOT_ENOUGH)},
        {"disbanding takes them away",
         [] { BarbackNetLogic::disbandArmy(SPEARMEN, 40); },
         {"IBarback", "IWallCureBuildArmy"},
         {},
         [] { EXPECT_EQ(held(SPEARMEN), 60); }},
    });
}

TEST_F(TroopJobsAgainstThePeerTest, TrainingTakesTheConfiguredCostAndTimeCutByTheToldBonus) {
    // Spearmen: 10 stone, 10 wood, 20 food and 5 coins a unit, 15 s a unit; a bonus of 100 % halves it.
    economy->troops.trainSpeedAdd = 10000;
    // The bonus is set at the peer before the login, and the test then waits until the player's
    // record shows it.
    loginAndSettle();
    ASSERT_TRUE(pump([] { return game::CityData::player->trainArmyAdd == 10000; })) << "the page's bonus";
    const auto& player = game::CityData::player;
    // Copies taken before the order, since player refers to the live record and its amounts change
    // below.
    const uint32_t stone = player->stone, wood = player->wood, food = player->food, coins = player->coins;
    BarbackNetLogic::trainingArmy(SPEARMEN, 100);
    ASSERT_TRUE(pump([] { return training().size() == 1; }));
    // 100 units at 15 s are 1500 s, and a bonus of 10000, which is 100 %, divides that by two.
    EXPECT_EQ(training()[0]->endTime - int32_t(training()[0]->startTime), 750);
    // The job may show up before the new amounts do, so the test waits for the food: 100 x 20 =
    // 2000. Stone and wood fall by 100 x 10 and coins by 100 x 5.
    ASSERT_TRUE(pump([&] { return player->food == food - 2000; }));
    EXPECT_EQ(player->stone, stone - 1000);
    EXPECT_EQ(player->wood, wood - 1000);
    EXPECT_EQ(player->coins, coins - 500);

    // More than the food pays for is refused and takes nothing.
    for (auto& a : state->amounts)
        if (a.type == 105) a.value = 19;
    // One spearman needs 20 food and 19 are left, so food alone is short. The wood checked at the
    // end shows that no other resource was taken.
    BarbackNetLogic::trainingArmy(SPEARMEN, 1);
    EXPECT_EQ(errorShown(), "Error (protocol 5086，result：7）");
    EXPECT_EQ(training().size(), 1u);
    EXPECT_EQ(state->amount(104), wood - 1000);
}

}  // namespace
