// Trap training and trap repair as the server's timed jobs, against the
// local test peer: a training order adds the wall's job (4/8) and a second
// order is refused while it runs; a repair adds its job (7/18) and a second
// is refused; their ends, and a cancel, bring the stores back as the
// server tells them.

#include <gtest/gtest.h>

#include "game/data/TimeQueueSubType.h"
#include "game/data/TimeQueueType.h"
#include "game/data/datas/ArmyInfoData.h"
#include "game/data/datas/CureRepairData.h"
#include "game/data/datas/TimeQueueData.h"
#include "game/module/barback/logic/BarbackNetLogic.h"
#include "game/module/city/logic/TimeQueueNetLogic.h"
#include "game/module/hospital/logic/HospitalNetLogic.h"
#include "game/net/session/CityEconomyLoopback.h"

namespace {

using game::HospitalNetLogic;

// The configured trap kinds (the server trains no other).
constexpr uint32_t SPIKES = 4, OIL = 5;

// Two sets of numbers are in play: economy->troops is the peer's own record, while job, held and
// hurt read the client's stores. A match in the stores means the peer's messages were taken in; a
// check on economy->troops looks at the peer itself.
class TrapJobsAgainstThePeerTest : public sessiontest::CityEconomyLoopback {
protected:
    // The stock is in place before a test logs in. OIL has damaged traps but no entry among the
    // held ones, which the check after the refused OIL order relies on.
    void SetUp() override {
        CityEconomyLoopback::SetUp();
        useTroopTypes({{SPIKES, 4}, {OIL, 4}});
        economy->runJobs(*buildings);
        economy->troops.troops = {{SPIKES, 20}};
        economy->troops.wounded = {{SPIKES, 6}, {OIL, 4}};
    }
    static game::TimeQueueData::Job job(uint32_t type, uint32_t subType) {
        return game::TimeQueueData::getInstance().getQueueByType(type, subType);
    }
    static int32_t held(uint32_t type) { return game::ArmyInfoData::getInstance().getDataById(type); }
    // Pairs the damaged count with the count in recovery. A kind without an entry gives {-1, 0},
    // which keeps it apart from an entry whose damaged count has dropped to 0, such as {0, 6}
    // while all 6 SPIKES are under repair.
    static std::pair<int32_t, uint32_t> hurt(uint32_t type) {
        auto vo = game::CureRepairData::getInstance().getCureRepairVo(type);
        return vo ? std::pair{vo->nNum, vo->nRecoverNum} : std::pair{-1, 0u};
    }
    // The clock has to move before finishDue runs, since a job counts as due against the new time.
    // The seconds are widened to 64 bits before they are turned into milliseconds.
    void serverTimePasses(uint32_t seconds) {
        peer->options().serverTimeMs += uint64_t(seconds) * 1000;
        buildings->finishDue();
    }
};

TEST_F(TrapJobsAgainstThePeerTest, TrainingTrapsRunsAsTheWallsJobOneAtATime) {
    loginAndSettle();
    // The steps share one login and build on each other: the refusal needs the first job running,
    // and the OIL order needs it ended. Moving a step changes what the later ones start from.
    run({
        {"a training order adds the wall's job naming the kind and the count",
         [] { game::BarbackNetLogic::trainingArmy(SPIKES, 5); },
         {"IBarback", "IWallCureBuildArmy", "ICureRepair(1)", "IWallCureRepair(1)", "ITimeQueue"},
         {},
         [] {
             auto running = job(game::TimeQueueType::ARMY, game::TimeQueueSubType::WALL_TRAINING);
             ASSERT_TRUE(running);
             EXPECT_EQ(running->data1, SPIKES);
             EXPECT_EQ(running->data2, 5u);
             // 5 traps at 15 s give 75 s, so the 150 s that pass two steps later reach well beyond
             // the end.
             EXPECT_EQ(running->endTime - int32_t(running->startTime), 75);  // configured: 15 s a unit
             EXPECT_EQ(held(SPIKES), 20);
         }},
        {"a second order, timed or at once, is refused while it runs",
         [] { game::BarbackNetLogic::trainingArmyImmediately(OIL, 2); },
         {},
         refusal(5086, testpeer::PeerTroops::BUSY),
         [&] { EXPECT_EQ(economy->troops.troops.count(OIL), 0u); }},
        {"its end adds the traps and tells their count",
         [&] { serverTimePasses(150); },
         {"ITimeQueue", "IBarback", "IWallCureBuildArmy"},
         {},
         [] {
             EXPECT_FALSE(job(game::TimeQueueType::ARMY, game::TimeQueueSubType::WALL_TRAINING));
             EXPECT_EQ(held(SPIKES), 25);
         }},
        {"the next order runs",
         [] { game::BarbackNetLogic::trainingArmy(OIL, 3); },
         {"IBarback", "IWallCureBuildArmy", "ICureRepair(1)", "IWallCureRepair(1)", "ITimeQueue"}},
        {"a cancel adds nothing",
         [] {
             // The job's id is read without a null check, so the order of the step before must
             // still be running here.
             game::TimeQueueNetLogic::getInstance().requestRemoveQueue(
                 job(game::TimeQueueType::ARMY, game::TimeQueueSubType::WALL_TRAINING)->id);
         },
         {"ITimeQueue"},
         {},
         [&] {
             EXPECT_FALSE(job(game::TimeQueueType::ARMY, game::TimeQueueSubType::WALL_TRAINING));
             EXPECT_EQ(economy->troops.troops[OIL], 0);
         }},
    });
}

TEST_F(TrapJobsAgainstThePeerTest, RepairingTrapsRunsAsTheRepairJobAndARefusalChangesNothing) {
    loginAndSettle();
    run({
        {"the list", [] { HospitalNetLogic::pushHurtArmy(); }, {"ICureRepair(0)", "IWallCureRepair(0)"}},
        {"a repair puts the traps into recovery and adds the repair job",
         [] {
             // The two lists run in parallel: 6 of SPIKES and 0 of OIL.
             HospitalNetLogic::repairTrap({SPIKES, OIL}, {6, 0});
         },
         {"IWallCureRepair(0)", "ICureRepair(1)", "IWallCureRepair(1)", "ITimeQueue"},
         {},
         [] {
             EXPECT_EQ(hurt(SPIKES), (std::pair{0, 6u}));
             auto running = job(game::TimeQueueType::RECORVER, game::TimeQueueSubType::WALL_RECORVER);
             ASSERT_TRUE(running);
             // A repair job carries the number of traps in data1, where a training job carries the
             // kind there and the number in data2.
             EXPECT_EQ(running->data1, 6u);
         }},
        {"a second repair is refused while it runs",
         [] {
             HospitalNetLogic::repairTrap({SPIKES, OIL}, {0, 4});
         },
         {"ICureRepairError"},
         refusal(5091, testpeer::PeerTroops::BUSY),
         [] {
             // All 4 OIL stay damaged and none moves into recovery.
             EXPECT_EQ(hurt(OIL), (std::pair{4, 0u}));
         }},
        {"repairing more than are damaged is refused",
         [] { HospitalNetLogic::immediatelyRepairTrap({OIL}, {9}); },
         {"ICureRepairError"},
         refusal(5091, testpeer::PeerTroops::NOT_ENOUGH)},
        {"its end returns them to the traps",
         [&] { serverTimePasses(180); },
         {"ITimeQueue", "ICureRepair(0)", "IWallCureRepair(0)"},
         {},
         [&] {
             EXPECT_FALSE(job(game::TimeQueueType::RECORVER, game::TimeQueueSubType::WALL_RECORVER));
             EXPECT_EQ(hurt(SPIKES), (std::pair{-1, 0u}));
             // The 20 held at the start plus the 6 repaired.
             EXPECT_EQ(economy->troops.troops[SPIKES], 26);
         }},
        {"destroying damaged traps takes them away",
         [] { HospitalNetLogic::destroyTrap(OIL, 4); },
         {"IWallCureRepair(0)"},
         {},
         [] {
             // With all 4 destroyed the entry itself is gone, so hurt gives -1 and not 0.
             EXPECT_EQ(hurt(OIL), (std::pair{-1, 0u}));
         }},
    });
}

}  // namespace
