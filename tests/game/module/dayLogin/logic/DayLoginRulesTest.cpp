// The sign-in rules over the "signPrizeDay" rows: the rows of a login day
// (the cycle wraps at seven, a claimed milestone is left out), their prizes,
// and when the sign-in window opens by itself.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../DailySamples.h"
#include "game/data/StoreTestSupport.h"
#include "game/module/dayLogin/data/DayLoginData.h"
#include "game/module/dayLogin/logic/DayLoginLogic.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/noob/logic/NoobManager.h"
#include "game/net/support/LoopbackGameConnection.h"

namespace {

using dailysamples::entry;
using game::DayLoginData;
using game::DayLoginLogic;

// Runs the sign-in rules without a window: the store holds ten rows of its own, and the hook that
// would open the dialog only counts. The sign-in data, the rules and the tutorial are shared
// statics, so they are reset both before and after each test.
class DayLoginRulesTest : public storetest::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        DayLoginLogic::resetForTests();
        DayLoginData::getInstance().dataDispose();
        DayLoginLogic::autoFlag = false;
        // The cycle's days 1 to 7 (ids 1 to 7), milestones of days 7, 14 and 30 (ids 21, 22, 23).
        for (uint32_t day = 1; day <= 7; ++day)
            row(day, day, 1, std::to_string(30000 + day) + "_" + std::to_string(day * 10));
        // Ids from 21 keep the milestones clear of the cycle's ids 1 to 7. The second milestone is
        // day 14 here, so a day can be both the cycle's last and a milestone.
        row(21, 7, 2, "40001_1&40002_2");
        row(22, 14, 2, "40003_3");
        row(23, 30, 2, "40004_4");
        game::NoobManager::resetForTests();
        game::NoobData::resetForTests();
        // The lambda captures this fixture, so it may not outlive the test; TearDown clears it
        // first.
        DayLoginLogic::openDialog = [this] { ++opened; };
    }
    void TearDown() override {
        DayLoginLogic::openDialog = nullptr;
        DayLoginLogic::resetForTests();
        DayLoginData::getInstance().dataDispose();
        DayLoginLogic::autoFlag = false;
        game::NoobManager::resetForTests();
        game::NoobData::resetForTests();
        StoreTest::TearDown();
    }
    void row(uint32_t id, uint32_t day, uint32_t type, const std::string& prizes) {
        dailysamples::signPrizeRow(*store, id, day, type, prizes, 30001);
    }
    int opened = 0;
};

TEST_F(DayLoginRulesTest, TheRowsOfALoginDayWrapTheCycleAndLeaveClaimedMilestonesOut) {
    struct Case {
        const char* what;
        uint32_t day;
        uint32_t milestone14State;  // 0: no entry
        std::vector<uint32_t> ids;
    };
    const Case cases[] = {
        {"day 1: the cycle's first", 1, 0, {1}},
        {"day 7: the cycle's last and milestone 7", 7, 0, {7, 21}},
        {"day 9: the cycle's second", 9, 0, {2}},
        {"day 14, its milestone not held: counted unclaimed", 14, 0, {7, 22}},
        {"day 14, its milestone claimable", 14, 2, {7, 22}},
        {"day 14, its milestone claimed: left out", 14, 3, {7}},
        {"day 0 counts as the cycle's seventh", 0, 0, {7}},
        {"day 30", 30, 0, {2, 23}},
    };
    for (const Case& c : cases) {
        // The second milestone's entry sits in dayData15 whatever its day is, here 14. A null
        // pointer stands for an answer that brought no such entry.
        DayLoginData::getInstance().dayData15 =
            c.milestone14State ? entry(2, c.milestone14State, 14) : nullptr;
        // The cycle's row comes first, then the milestone's. Day 30 leaves 2 after four full
        // cycles, giving row 2 and then milestone row 23; day 14 leaves 0, which counts as 7.
        EXPECT_EQ(DayLoginLogic::getDayAward(c.day), c.ids) << c.what;
    }
}

TEST_F(DayLoginRulesTest, ThePrizesOfADayFollowItsRowsInOrder) {
    // One prize from cycle row 7 ("30007_70"), then the two from milestone row 21, in the order of
    // their text.
    const std::vector<game::CfgItemTypeNum> day7 = {{30007, 70}, {40001, 1}, {40002, 2}};
    EXPECT_EQ(DayLoginLogic::getCurrentNextDay(7), day7);
    // Day 16 is the cycle's second day (16 - 14), and 16 is no milestone, so row 2's "30002_20" is
    // the whole answer.
    EXPECT_EQ(DayLoginLogic::getCurrentNextDay(16), (std::vector<game::CfgItemTypeNum>{{30002, 20}}));
    EXPECT_EQ(DayLoginLogic::getType2DayLogin(), (std::vector<uint32_t>{7, 14, 30}));
    const auto once = DayLoginLogic::getDayLoginVec(DayLoginLogic::ONCE_LOGIN);
    ASSERT_EQ(once.size(), 3u);
    EXPECT_EQ(once.front()->id, 21u);
    // Without an argument the seven cycle rows are returned, not all ten.
    EXPECT_EQ(DayLoginLogic::getDayLoginVec().size(), 7u);
}

TEST_F(DayLoginRulesTest, TheWindowOpensByItselfOncePerLoginWhileTodaysRewardWaits) {
    // With the tutorial over, autoShow is decided by the entry's state and autoFlag alone; the
    // tutorial's step has its own test below.
    game::NoobData::index = game::NoobData::OVER;
    DayLoginLogic::autoShow();
    EXPECT_EQ(opened, 0) << "nothing before the first sign-in answer";
    DayLoginData::getInstance().dayData7 = entry(1, DayLoginData::NO_RECEIVE_STATE, 3);
    DayLoginLogic::autoShow();
    EXPECT_EQ(opened, 0) << "nothing to claim";
    // The earlier calls that opened nothing must not have used up the login's one opening, or this
    // change to claimable would come too late.
    DayLoginData::getInstance().dayData7->state = DayLoginData::RECEIVE_STATE;
    DayLoginLogic::autoShow();
    DayLoginLogic::autoShow();
    EXPECT_EQ(opened, 1) << "once in a login";
    DayLoginLogic::autoFlag = false;  // what the logout does
    DayLoginLogic::autoShow();
    EXPECT_EQ(opened, 2) << "again after the next login";
}

TEST_F(DayLoginRulesTest, AtTheSignInStepTheWindowOpensOrTheStepIsDone) {
    // 28 is the tutorial's sign-in step. Here a claimable entry opens the window, while a claimed
    // one lets the tutorial go on at once.
    game::NoobData::index = 28;
    DayLoginData::getInstance().dayData7 = entry(1, DayLoginData::RECEIVE_STATE, 3);
    DayLoginLogic::autoShow();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(game::NoobData::index, 28u) << "the step waits for the window's closing";
    DayLoginData::getInstance().dayData7->state = DayLoginData::HAS_RECEIVE_STATE;
    // Stands in for the server from here on, to catch the frame the next autoShow sends.
    nettest::LoopbackGameConnection server;
    DayLoginLogic::autoShow();
    EXPECT_EQ(opened, 1);
    // Nothing to claim: the step is done, and the tutorial saves its next step.
    const auto frames = server.frames(1);
    ASSERT_EQ(frames.size(), 1u);
    // Bytes 2 and 3 of a frame hold the message number, low byte first: 0x8F and 0x13 make 0x138F,
    // which is 5007.
    EXPECT_EQ(frames[0][2] | frames[0][3] << 8, 5007);
    game::NoobData::index = 27;
    const uint32_t before = game::NoobData::index;
    DayLoginData::getInstance().dayData7->state = DayLoginData::RECEIVE_STATE;
    DayLoginLogic::autoShow();
    EXPECT_EQ(opened, 1) << "another step: nothing";
    EXPECT_EQ(game::NoobData::index, before);
}

}  // namespace
