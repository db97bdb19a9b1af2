// The timed activities against the local test peer: the schedules of the
// start-up batch and of the server's announcements, the detail of one
// activity, the history walk over past periods and the alliance members'
// ranking in pages, the announcements on the server's clock and the
// alliance top three it sends unasked.

#include <gtest/gtest.h>

#include "game/data/datas/ActivityData.h"
#include "game/module/activitys/logic/ActivityNetLogic.h"
#include "game/net/session/CityEconomyLoopback.h"

namespace {

using game::ActivityData;
using game::ActivityNetLogic;
using testpeer::PeerActivities;

// Feeds a local peer with schedules, details, past periods and rankings of two activities and
// checks that the client's ActivityData follows, both for what it asks and for what the peer sends
// unasked. SetUp fills the peer before the login, because the start-up batch already fetches the
// schedules. The tests then run steps in order, each with its action, the events expected, a
// possible refusal and a check. ActivityData is a shared instance, so what one step leaves in it
// is still there for the next.
constexpr uint32_t SIEGE = 1003, HARVEST = 1005;

class ActivitiesAgainstThePeerTest : public sessiontest::CityEconomyLoopback {
protected:
    void SetUp() override {
        CityEconomyLoopback::SetUp();
        const uint32_t now = serverSeconds();
        // The last two times are the start and the end, so this activity is already under way: it
        // began 50 seconds ago and ends in an hour.
        economy->activities.schedules = {{SIEGE, now - 100, now - 50, now + 3600}};
        PeerActivities::Detail detail;
        detail.reached = 420;
        // The lists have five places; unused ones are filled with 0.
        detail.taskTypes = {1, 2, 0, 0, 0};
        detail.stagePoints = {100, 500, 0, 0, 0};
        detail.firstPrize = 9001;
        economy->activities.details = {{SIEGE, detail}};
        // The latest period first; each began as the one before it ended.
        economy->activities.periods = {
            {SIEGE,
             {{900, 1000, 4, {{7, 1, 1, 0, 50, "", "Ann"}}},
              {800, 900, 0, {}},
              {700, 800, 0, {}},
              {600, 700, 0, {}}}},
            {HARVEST, {{500, 600, 0, {}}}},
        };
        // The third number of an entry is the rank, by which the client later looks the member up.
        economy->activities.members = {
            {SIEGE,
             {{7, 1, 1, 0, 90, "TAG", "Ann"}, {8, 1, 2, 0, 60, "TAG", "Bo"}, {9, 1, 3, 0, 30, "TAG", "Cy"}}}};
    }
    // Lists the end times of the periods the walk has stored, in the order held. The period the
    // walk stopped at is kept apart, as the current one.
    static std::vector<uint32_t> walked() {
        std::vector<uint32_t> ends;
        for (const auto& period : ActivityData::getInstance().getAllRankList())
            ends.push_back(period->nEndTime);
        return ends;
    }
};

TEST_F(ActivitiesAgainstThePeerTest, SchedulesAndTheDetailOfAnActivityFollowTheServer) {
    loginAndSettle();
    auto& activities = ActivityData::getInstance();
    // The start-up batch asked for the schedules.
    EXPECT_EQ(activities.indexs(), (std::vector<uint32_t>{SIEGE}));
    run({
        {"the scheme of an activity: its detail",
         [] { ActivityNetLogic::queryActivityData(SIEGE); },
         {"IactivityDefail"},
         {},
         [&] {
             const auto& detail = activities.getActivityDefail();
             // Stops the check when no detail has arrived, since the fields are read through this
             // pointer next.
             ASSERT_TRUE(detail);
             EXPECT_EQ(detail->nActivityType, SIEGE);
             EXPECT_EQ(detail->i64ReachPower.value(), 420u);
             // Index 1 is the second stage, set to 500 points in SetUp.
             EXPECT_EQ(detail->nLevPoint[1], 500u);
             EXPECT_EQ(detail->idPrizeBegin, 9001u);
         }},
        {"an activity the server has not is refused",
         [] { ActivityNetLogic::queryActivityData(4242); },
         {},
         refusal(5013, PeerActivities::NO_ACTIVITY),
         [&] { EXPECT_EQ(activities.getActivityDefail()->nActivityType, SIEGE); }},
        {"an activity the server starts joins the schedules",
         [&] {
             const uint32_t now = serverSeconds();
             // The frame is pushed straight to the client and the peer's own schedule list is not
             // touched. The client must add the activity to its list and not replace what it has.
             push(PeerActivities::scheduleFrame(1, {{HARVEST, now, now, now + 600}}));
         },
         {"IactivityTime"},
         {},
         [&] {
             EXPECT_EQ(activities.indexs(), (std::vector<uint32_t>{SIEGE, HARVEST}));
         }},
    });
}

TEST_F(ActivitiesAgainstThePeerTest, TheHistoryWalkAsksForThePeriodsBeforeTheFirstUntilItsLengthOrTheStart) {
    loginAndSettle();
    auto& activities = ActivityData::getInstance();
    run({
        {"a walk of three periods, the page told at its end",
         [&] {
             // The walk is started by setting HaveRequst to 1 before the query; it reads -1 once
             // the walk is over.
             activities.HaveRequst = 1;
             ActivityNetLogic::queryActivityHistoryRank(SIEGE, 0);
         },
         {"IactivityRank(1)", "IactivityRank(1)", "IactivityRank(4)", "IactivityRank(1)"},
         {},
         [&] {
             // The walk goes back through the periods ending at 1000, 900 and 800. The first two
             // are in the list and the third is the current one; the oldest, ending at 700, is not
             // asked for.
             EXPECT_EQ(walked(), (std::vector<uint32_t>{1000, 900}));
             EXPECT_EQ(activities.GetCurrentHistoryRankdate()->nEndTime, 800u);
             EXPECT_EQ(activities.HaveRequst, -1);
             // One request per period: the client sent the second and third by itself.
             EXPECT_EQ(framesOf(testpeer::Role::Game, 5218), 3u);
         }},
        {"a walk that reaches the first period stops there",
         [&] {
             // The list still holds the periods of the first walk, and without clearing it the
             // single end time expected below would not match.
             activities.clearHistoryList();
             activities.HaveRequst = 1;
             ActivityNetLogic::queryActivityHistoryRank(HARVEST, 0);
         },
         {"IactivityRank(1)", "IactivityRank(4)", "IactivityRank(1)"},
         {},
         [&] {
             // This activity has a single past period, so the walk ends for lack of an earlier one
             // and not by its length.
             EXPECT_EQ(walked(), (std::vector<uint32_t>{600}));
             EXPECT_EQ(activities.HaveRequst, -1);
         }},
        {"the alliance members in two pages, told once",
         [] { ActivityNetLogic::queryActivityAllianceRank(SIEGE); },
         {"IactivityRank(2)"},
         {},
         [&] {
             EXPECT_EQ(activities.activityRank(), (std::vector<uint32_t>{1, 2, 3}));
             // The argument is a rank and not a position or a player id: rank 2 is Bo, whose id is
             // 8.
             EXPECT_EQ(activities.getAllianceRankVo(2)->szName, "Bo");
         }},
    });
}

TEST_F(ActivitiesAgainstThePeerTest, TheServerAnnouncesStartsAndEndsOnItsClockAndSendsTheTopThreeUnasked) {
    loginAndSettle();
    auto& activities = ActivityData::getInstance();
    const uint32_t now = serverSeconds();
    // The peer's schedules are replaced after the login, so the client still knows just the
    // activity it was told of then.
    economy->activities.schedules = {{HARVEST, now, now + 10, now + 20}};
    economy->activities.stepClock();  // takes note of the time
    run({
        {"nothing passes before the start",
         [&] {
             // The server's time is moved by hand, in milliseconds. Five seconds on, the start at
             // ten has not been reached, so no announcement is counted.
             peer->options().serverTimeMs += 5000;
             EXPECT_EQ(economy->activities.stepClock(), 0u);
         },
         {},
         {},
         [&] { EXPECT_FALSE(activities.getActiviTime(HARVEST)); }},
        {"the start second passed: announced and listed",
         [&] {
             // Five more seconds make ten, which is the start itself: a moment counts as passed as
             // soon as the clock reaches it.
             peer->options().serverTimeMs += 5000;
             EXPECT_EQ(economy->activities.stepClock(), 1u);
         },
         {"IactivityTime"},
         {},
         [&] {
             EXPECT_EQ(activities.indexs(), (std::vector<uint32_t>{SIEGE, HARVEST}));
         }},
        {"the end second passed: announced, still listed",
         [&] {
             // The clock now stands at 20 seconds, the end of the activity.
             peer->options().serverTimeMs += 10000;
             EXPECT_EQ(economy->activities.stepClock(), 1u);
         },
         {"IactivityTime"},
         {},
         [&] {
             // The end does not take the activity off the client's list; its entry stays with its
             // end time.
             EXPECT_EQ(activities.indexs(), (std::vector<uint32_t>{SIEGE, HARVEST}));
             EXPECT_EQ(activities.getActiviTime(HARVEST)->nEndTime, now + 20);
         }},
        {"the alliance top three",
         [&] {
             // The client asks for nothing here; the peer sends the three entries by itself and
             // reports that it did.
             EXPECT_TRUE(economy->activities.pushTopThree(SIEGE, {{1, 1, 1, 0, 90, "A", "First"},
                                                                  {2, 1, 2, 0, 60, "B", "Second"},
                                                                  {3, 1, 3, 0, 30, "", "Third"}}));
         },
         {"IactivityRank(3)"},
         {},
         [&] {
             ASSERT_TRUE(activities.AllianceTreerankdata);
             // The size is checked before the third entry is read by its index.
             ASSERT_EQ(activities.AllianceTreerankdata->vos.size(), 3u);
             EXPECT_EQ(activities.AllianceTreerankdata->vos[2]->szName, "Third");
         }},
    });
}

}  // namespace
