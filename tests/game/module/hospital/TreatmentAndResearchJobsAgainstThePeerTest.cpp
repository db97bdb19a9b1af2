// Treatment and research as the server's timed jobs, against the local test
// peer: a treat or a study adds its job (7/17, or type 2 naming the tech and
// the level before), a second one is refused while it runs, and the job's
// end, a cancel (with half a study's costs back) or finishing at once bring the stores back as
// the server tells them.

#include <gtest/gtest.h>

#include "game/data/CityData.h"
#include "game/data/TimeQueueSubType.h"
#include "game/data/datas/ArmyInfoData.h"
#include "game/data/datas/CureRepairData.h"
#include "game/data/datas/TechInfoData.h"
#include "game/data/datas/TimeQueueData.h"
#include "game/module/academy/logic/AcademyNetLogic.h"
#include "game/module/city/logic/TimeQueueNetLogic.h"
#include "game/module/hospital/logic/HospitalNetLogic.h"
#include "game/net/session/CityEconomyLoopback.h"

namespace {

using game::HospitalNetLogic;

constexpr uint32_t SPEARMEN = 1001, ARCHERS = 1002;
constexpr uint32_t RECOVERY_JOB = 7, RESEARCH_JOB = 2;

// The rows given to run() hold a name, the action, the views expected to be told, the refusal if
// one is due, and a check. They are not independent: a cancel row, for example, needs the job that
// the rows above it left running.
class TreatmentAndResearchJobsAgainstThePeerTest : public sessiontest::CityEconomyLoopback {
protected:
    void SetUp() override {
        CityEconomyLoopback::SetUp();
        useTroopTypes({{SPEARMEN, 1}, {ARCHERS, 1}});
        // Has the peer turn treatments and studies into timed jobs. In
        // TroopsAndHospitalAgainstThePeerTest, whose SetUp does not call it, a cure tells
        // ICureRepair(0) and no ITimeQueue.
        economy->runJobs(*buildings);
        economy->troops.troops = {{SPEARMEN, 50}};
        economy->troops.wounded = {{SPEARMEN, 10}, {ARCHERS, 4}};
        // Each entry is an id, then level and status, so tech 10 starts at level 0 and tech 11 at
        // level 2. The peer must hold this before loginAndSettle().
        economy->academy.techs = {{10, {0, 0}}, {11, {2, 0}}};
    }
    static game::TimeQueueData::Job job(uint32_t type) {
        return game::TimeQueueData::getInstance().getQueueByType(type);
    }
    // The first number is the units still waiting, the second those in recovery. A first number of
    // -1 means no record at all, which differs from a record with none waiting.
    static std::pair<int32_t, uint32_t> hurt(uint32_t type) {
        auto held = game::CureRepairData::getInstance().getCureRepairVo(type);
        return held ? std::pair{held->nNum, held->nRecoverNum} : std::pair{-1, 0u};
    }
    // {0, 99} stands for a tech the store does not hold; one held at level 0 and not under study
    // reads {0, 0}.
    static std::pair<uint32_t, uint32_t> tech(uint32_t id) {
        auto held = game::TechInfoData::getInstance().getItem(id);
        return held ? std::pair{held->level, held->status} : std::pair{0u, 99u};
    }
    static uint32_t stoneHeld() { return game::CityData::player ? game::CityData::player->stone : 0; }
    // Moves the server's clock on and ends the jobs then due.
    void serverTimePasses(uint32_t seconds) {
        // The clock moves before finishDue(), or the job would not be due yet. The cast widens
        // before multiplying, as 32 bits would wrap above 4,294,967 seconds.
        peer->options().serverTimeMs += uint64_t(seconds) * 1000;
        buildings->finishDue();
    }
};

TEST_F(TreatmentAndResearchJobsAgainstThePeerTest, ATreatmentRunsAsTheHospitalsJobUntilItEndsOrIsCancelled) {
    loginAndSettle();
    run({
        {"a treat puts the units into recovery and adds the hospital's job",
         [] {
             // Amounts pair up with the types by position: 6 spearmen and no archers, so the
             // archers stay at {4, 0}.
             HospitalNetLogic::cureHurtArmy({SPEARMEN, ARCHERS}, {6, 0});
         },
         {"ICureRepair(0)", "ICureRepair(1)", "IWallCureRepair(1)", "ITimeQueue"},
         {},
         [] {
             EXPECT_EQ(hurt(SPEARMEN), (std::pair{4, 6u}));
             auto running = job(RECOVERY_JOB);
             // ASSERT_TRUE returns from this lambda, so a missing job fails here instead of being
             // dereferenced below.
             ASSERT_TRUE(running);
             EXPECT_EQ(running->subType, game::TimeQueueSubType::HOSPITAL_RECORVER);
             EXPECT_EQ(running->data1, 6u);
             EXPECT_EQ(running->endTime - int32_t(running->startTime), 180);  // 30 s a unit
         }},
        {"a second treat is refused while it runs",
         [] {
             // Four spearmen and four archers are still waiting, enough for one of each, so it is
             // the running job that gets this refused.
             HospitalNetLogic::cureHurtArmy({SPEARMEN, ARCHERS}, {1, 1});
         },
         {"ICureRepairError"},
         refusal(5091, testpeer::PeerTroops::BUSY),
         [] {
             EXPECT_EQ(hurt(ARCHERS), (std::pair{4, 0u}));
         }},
        {"a cancel returns them to the wounded",
         [] { game::TimeQueueNetLogic::getInstance().requestRemoveQueue(job(RECOVERY_JOB)->id); },
         {"ITimeQueue", "ICureRepair(0)", "IWallCureRepair(0)"},
         {},
         [&] {
             EXPECT_FALSE(job(RECOVERY_JOB));
             EXPECT_EQ(hurt(SPEARMEN), (std::pair{10, 0u}));
         }},
        {"a treat of every archer",
         [] {
             // Four archers at 30 s each make a job of 120 s, just what the next row lets pass, so
             // a job counts as due at its very end time.
             HospitalNetLogic::cureHurtArmy({SPEARMEN, ARCHERS}, {0, 4});
         },
         {"ICureRepair(0)", "ICureRepair(1)", "IWallCureRepair(1)", "ITimeQueue"}},
        {"its end returns them to the troops and drops the archers' record",
         [&] { serverTimePasses(120); },
         {"ITimeQueue", "ICureRepair(0)", "IWallCureRepair(0)"},
         {},
         [&] {
             EXPECT_FALSE(job(RECOVERY_JOB));
             EXPECT_EQ(hurt(ARCHERS), (std::pair{-1, 0u}));
             EXPECT_EQ(hurt(SPEARMEN), (std::pair{10, 0u}));
             // The fixture gave the peer no archers among its troops, so all 4 come from the
             // treatment.
             EXPECT_EQ(economy->troops.troops[ARCHERS], 4);
         }},
    });
}

TEST_F(TreatmentAndResearchJobsAgainstThePeerTest, AStudyRunsAsAResearchJobThatFinishesAtOnceOrIsCancelled) {
    loginAndSettle();
    // An added job of any kind tells the hospital and the walls as well.
    const std::vector<std::string> added = {"ICureRepair(1)", "IWallCureRepair(1)", "ITimeQueue"};
    // Read after the login, since stoneHeld() gives 0 while there is no player; the later rows
    // count their costs from this figure.
    const uint32_t stone = stoneHeld();
    run({
        {"a study adds the research job, naming the tech and the level before, and takes its costs",
         [] { game::AcademyNetLogic::study(11); },
         added,
         {},
         [&] {
             // The store already shows the level being studied, 3, with status 1, while the job's
             // data2 keeps the level before, 2.
             EXPECT_EQ(tech(11), (std::pair{3u, 1u}));
             auto running = job(RESEARCH_JOB);
             ASSERT_TRUE(running);
             EXPECT_EQ(running->data1, 11u);
             EXPECT_EQ(running->data2, 2u);
             // The third level's configured time and stone, as the research panel promises them.
             EXPECT_EQ(running->endTime - int32_t(running->startTime), 360);
             EXPECT_TRUE(pump([&] { return stoneHeld() == stone - 750; })) << stoneHeld();
         }},
        {"a second study is refused while one runs, and leaves no record of a new tech",
         [] { game::AcademyNetLogic::study(13); },
         {},
         refusal(5094, testpeer::PeerAcademy::BUSY),
         [&] {
             EXPECT_EQ(tech(13), (std::pair{0u, 99u}));
             // count() leaves the map alone, whereas operator[] would itself add the record being
             // ruled out.
             EXPECT_EQ(economy->academy.techs.count(13), 0u);
         }},
        {"finishing it at once ends the job and pushes the level reached",
         [] { game::AcademyNetLogic::studyImmediately(11); },
         {"ITimeQueue"},
         {},
         [&] {
             EXPECT_TRUE(pump([] { return tech(11) == std::pair{3u, 0u}; }));
             EXPECT_FALSE(job(RESEARCH_JOB));
             EXPECT_EQ(state->amount(testpeer::PeerPlayerState::GOLD), 970u);  // 10 gold a level
         }},
        {"the next study runs", [] { game::AcademyNetLogic::study(10); }, added},
        {"a cancel brings the level before back and half its stone",
         [] { game::TimeQueueNetLogic::getInstance().requestRemoveQueue(job(RESEARCH_JOB)->id); },
         {"ITimeQueue"},
         {},
         [&] {
             EXPECT_TRUE(pump([] { return tech(10) == std::pair{0u, 0u}; }));
             EXPECT_FALSE(job(RESEARCH_JOB));
             // 750 went on tech 11 and 250 on tech 10, of which the cancel gives back 125;
             // finishing at once returned none of the 750.
             EXPECT_TRUE(pump([&] { return stoneHeld() == stone - 750 - 250 + 125; })) << stoneHeld();
         }},
        {"a study whose time has passed ends as researched",
         [&] {
             game::AcademyNetLogic::study(10);
             // The job has to be running before the clock moves, or it could start at the later
             // time and not be over. The row covers both start and end, hence ITimeQueue twice in
             // its list.
             ASSERT_TRUE(pump([] { return job(RESEARCH_JOB) != nullptr; }));
             serverTimePasses(600);
         },
         {"ICureRepair(1)", "IWallCureRepair(1)", "ITimeQueue", "ITimeQueue"},
         {},
         [&] {
             EXPECT_TRUE(pump([] { return tech(10) == std::pair{1u, 0u}; }));
             EXPECT_FALSE(job(RESEARCH_JOB));
         }},
    });
}

}  // namespace
