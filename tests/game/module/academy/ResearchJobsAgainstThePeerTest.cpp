// A research job (queue type 2) against the local test peer: the alliance's
// help asked for it, refused a second time and without an alliance; the
// allies' help coming off its time; a cancel bringing the level before
// back; and a study at once refused for want of gold.

#include <gtest/gtest.h>

#include "game/data/SpeedupType.h"
#include "game/data/datas/TechInfoData.h"
#include "game/data/datas/TimeQueueData.h"
#include "game/module/academy/logic/AcademyNetLogic.h"
#include "game/module/city/logic/TimeQueueNetLogic.h"
#include "game/net/session/CityEconomyLoopback.h"

namespace {

// Plays a research job through against a local peer: the client's real request goes out, the peer
// answers, and the client's own queue and tech data are checked. Each test is a list of steps for
// run(), giving an action, the events it must raise, the refusal it must meet if there is one, and
// a check. The steps build on each other, so their order matters. The alliance comes from a
// virtual method, which lets a second fixture repeat the setting without one.
constexpr uint32_t RESEARCH_JOB = 2;

class ResearchJobsAgainstThePeerTest : public sessiontest::CityEconomyLoopback {
protected:
    void SetUp() override {
        CityEconomyLoopback::SetUp();
        // The base SetUp has to come first, as it provides the economy and the buildings that are
        // joined here.
        economy->runJobs(*buildings);
        // Each tech is given as level and status. Tech 10 starts at level 0 and tech 11 at level
        // 2, both idle.
        economy->academy.techs = {{10, {0, 0}}, {11, {2, 0}}};
    }
    testpeer::PeerOptions peerOptions() override {
        testpeer::PeerOptions options = CityEconomyLoopback::peerOptions();
        options.account.cities.front().allianceId = alliance();
        return options;
    }
    virtual uint32_t alliance() const { return 5; }
    // The job is looked up anew on each call, so a step sees the queue as it is after the latest
    // update. It is empty when no research runs.
    static game::TimeQueueData::Job job() {
        return game::TimeQueueData::getInstance().getQueueByType(RESEARCH_JOB);
    }
    static std::pair<uint32_t, uint32_t> tech(uint32_t id) {
        auto held = game::TechInfoData::getInstance().getItem(id);
        // A tech without a record yields status 99, so it cannot be mistaken for an idle tech of
        // level 0.
        return held ? std::pair{held->level, held->status} : std::pair{0u, 99u};
    }
    static game::TimeQueueNetLogic& queues() { return game::TimeQueueNetLogic::getInstance(); }
};

// An alliance id of 0 stands for a player without one; everything else is taken over from the
// fixture above.
class ResearchWithoutAnAllianceTest : public ResearchJobsAgainstThePeerTest {
protected:
    uint32_t alliance() const override { return 0; }
};

TEST_F(ResearchJobsAgainstThePeerTest, HelpIsAskedOnceTheAlliesShortenItAndACancelUndoesIt) {
    loginAndSettle();
    int64_t endBefore = 0;
    run({
        {"a study adds the research job",
         [] { game::AcademyNetLogic::study(11); },
         {"ICureRepair(1)", "IWallCureRepair(1)", "ITimeQueue"}},
        {"help asked marks the job",
         [&] {
             // The end time is noted before any help arrives, for the later step that checks it
             // has not moved.
             endBefore = job()->endTime;
             queues().speedUp(job()->id, game::SpeedupType::HELP);
         },
         {"ITimeQueue"},
         {},
         [] { EXPECT_EQ(job()->isUseHelp(), 1u); }},
        {"help asked again is refused and leaves the job as it was",
         [] { queues().speedUp(job()->id, game::SpeedupType::HELP); },
         {},
         refusal(5082, testpeer::PeerBuildings::HELP_ASKED),
         [] { EXPECT_EQ(job()->isUseHelp(), 1u); }},
        {"the allies' help comes off its time",
         [&] { ASSERT_TRUE(buildings->allyHelps(job()->id.value(), 100)); },
         {"ITimeQueue"},
         {},
         [&] {
             // Help leaves the end time alone and is kept in speedUpTime. The remaining time takes
             // both into account: 360 - 100 = 260 seconds.
             EXPECT_EQ(job()->endTime, endBefore);
             EXPECT_EQ(job()->speedUpTime, 100u);
             // The third level's configured 360 seconds.
             EXPECT_EQ(job()->remainingTime(game::TimeQueueVo::now()), 360 - 100);
         }},
        {"a cancel brings the level before back",
         [] { queues().requestRemoveQueue(job()->id); },
         {"ITimeQueue"},
         {},
         [&] {
             // The tech record is waited for separately, since the event expected of this step
             // concerns the queue.
             EXPECT_TRUE(pump([] { return tech(11) == std::pair{2u, 0u}; }));
             EXPECT_FALSE(job());
         }},
    });
}

TEST_F(ResearchWithoutAnAllianceTest, HelpIsRefusedAndAStudyAtOnceNeedsItsGold) {
    loginAndSettle();
    run({
        {"a study adds the research job",
         [] { game::AcademyNetLogic::study(10); },
         {"ICureRepair(1)", "IWallCureRepair(1)", "ITimeQueue"}},
        {"help without an alliance is refused",
         [] { queues().speedUp(job()->id, game::SpeedupType::HELP); },
         {},
         refusal(5082, testpeer::PeerBuildings::NO_ALLIANCE),
         [] { EXPECT_EQ(job()->isUseHelp(), 0u); }},
        {"a cancel ends it", [] { queues().requestRemoveQueue(job()->id); }, {"ITimeQueue"}},
        {"a study at once beyond the gold held is refused and changes nothing",
         [&] {
             // The cancel of the step before must have reached the client first, so that no
             // running job plays a part in the refusal.
             ASSERT_TRUE(pump([] { return !job(); }));
             // A level is priced at 5000 against the 1000 gold held, so the price is certain to be
             // too high.
             economy->academy.goldPerLevel = 5000;
             game::AcademyNetLogic::studyImmediately(11);
         },
         {},
         refusal(5094, testpeer::PeerAcademy::NO_GOLD),
         [&] {
             // A refusal must leave no half-done change: the level stays at 2 and the gold at
             // 1000.
             EXPECT_EQ(tech(11), (std::pair{2u, 0u}));
             EXPECT_EQ(state->amount(testpeer::PeerPlayerState::GOLD), 1000u);
         }},
    });
}

}  // namespace
