// The tasks, the daily sign-in and the day's activity points against the
// local test peer: the start-up batch fills their stores; starts, completions
// and claims follow the server; a refused claim changes nothing.

#include <gtest/gtest.h>

#include <algorithm>

#include "game/data/MyStaticData.h"
#include "game/data/datas/LivenessData.h"
#include "game/module/city/logic/LivenessNetLogic.h"
#include "game/module/dayLogin/data/DayLoginData.h"
#include "game/module/dayLogin/logic/DayLoginNetLogic.h"
#include "game/module/task/data/CustomTaskDate.h"
#include "game/module/task/data/TaskCompleteData.h"
#include "game/module/task/logic/TaskLogic.h"
#include "game/net/session/CityEconomyLoopback.h"

namespace {

using game::CustomTaskDate;
using game::DayLoginData;
using game::TaskLogic;
using testpeer::PeerDaily;
using testpeer::PeerTasks;

// These are configuration ids, not task ids. A task on the peer has an id of its own, 1 to 3
// below, and refers to one of these rows; task() looks up the former and completed() the latter.
constexpr uint32_t DAILY = 101, MAIN = 102, ALLIANCE = 103;

class DailyRoundAgainstThePeerTest : public sessiontest::CityEconomyLoopback {
protected:
    // Everything the peer is to send is put in place here, before a test logs in, because the
    // client fills its stores from the start-up batch.
    void SetUp() override {
        CityEconomyLoopback::SetUp();
        auto rows = std::make_shared<game::MyStaticData>();
        // The row's type decides which list a task appears in: task 1 refers to DAILY, whose type
        // is 2, and is expected under TYPE_DAY.
        for (auto [id, type] : {std::pair{DAILY, 2}, {MAIN, 1}, {ALLIANCE, 3}}) {
            game::taskVo row;
            row.id = static_cast<int32_t>(id);
            row.type = type;
            rows->task.add(id, row);
        }
        // Day 30 has a row here but no sign-in entry on the peer, which is why dayData30 is
        // expected to stay empty.
        for (uint32_t day : {7u, 15u, 30u}) {
            game::SignPrizeDayCfgVo row;
            row.id = day;
            row.dayId = day;
            row.type = game::DataLoginVo::TYPE_MILESTONE;
            rows->signPrizeDay.add(day, row);
        }
        engine::Pools::staticData = rows;
        // Tasks: ready, complete, running; two a page.
        economy->tasks.tasks = {{1, DAILY, 1, 0}, {2, MAIN, 3, 0}, {3, ALLIANCE, 2, 600}};
        economy->tasks.dayRefresh = 86400;
        // Sign-in: the cycle's entry claimable; milestone 7 not yet, 15 claimable.
        economy->daily.totalDays = 15;
        // Each entry is kind, state and day: state 2 can be claimed and state 1 cannot. The kind
        // and the day are the two arguments of getAward, so getAward(2, 15) claims the last entry.
        economy->daily.signIns = {{1, 2, 3}, {2, 1, 7}, {2, 2, 15}};
        // With 40 points the reward at 20 is reached and the one at 60 is not, which gives the
        // last test both an accepted and a refused claim.
        economy->daily.points = 40;
        economy->daily.rewardPoints = {20, 60};
        economy->daily.progress = {{3, 2, 0}, {5, 1, 0}};
    }
    // The store is keyed by the id as text. The result is null once the task has gone, so a step
    // dereferences it only while the task must exist.
    static std::shared_ptr<const game::TaskVo> task(uint64_t id) {
        return CustomTaskDate::Stance().getOneVo(std::to_string(id));
    }
    static bool completed(uint32_t configId) {
        const auto& list = game::TaskCompleteData::getInstance().completeList();
        return std::find(list.begin(), list.end(), configId) != list.end();
    }
};

// Follows task 1 through its whole life: status 1 is ready, 2 running and 3 complete, and a claim
// removes it. Task 2 stays untouched, so the last step can show that a refused claim leaves the
// other lists alone.
TEST_F(DailyRoundAgainstThePeerTest, TasksAreStartedCompletedAndClaimedAsTheServerSays) {
    loginAndSettle();
    auto& tasks = CustomTaskDate::Stance();
    // The start-up batch's list, in two pages, each kind in its list.
    EXPECT_EQ(tasks.taskList(CustomTaskDate::TYPE_DAY), (std::vector<std::string>{"1"}));
    EXPECT_EQ(tasks.taskList(CustomTaskDate::TYPE_MAIN), (std::vector<std::string>{"2"}));
    EXPECT_EQ(tasks.taskList(CustomTaskDate::TYPE_ALLIANCE), (std::vector<std::string>{"3"}));
    EXPECT_EQ(CustomTaskDate::DayRefreshTime, 86400u);
    // The steps share one session and build on each other, so they cannot be reordered: the second
    // start is refused only because the first one succeeded. These refusals are expected in the
    // log through traced(), whereas the sign-in and points tests pass refusal() in the fourth
    // place.
    run({
        {"a ready task is started",
         [] { TaskLogic::StarTask(game::UInt64(1, 0)); },
         {"Itask"},
         {},
         [] { EXPECT_EQ(task(1)->nStatus, 2u); }},
        {"starting it again is refused, only in the log",
         [] { TaskLogic::StarTask(game::UInt64(1, 0)); },
         {},
         {},
         [] { EXPECT_EQ(task(1)->nStatus, 2u); },
         traced(5012, PeerTasks::NOT_READY)},
        {"the server completes it and names it completed",
         [&] { economy->tasks.completeTask(connection(), 1); },
         {"Itask", "Itask"},
         {},
         [] {
             EXPECT_EQ(task(1)->nStatus, 3u);
             // Looked up by DAILY and not by 1, since the completed list holds configuration ids.
             EXPECT_TRUE(completed(DAILY));
         }},
        {"a complete task is claimed and leaves its list",
         [] { TaskLogic::getTaskAward(game::UInt64(1, 0)); },
         {"Itask"},
         {},
         [&] {
             // The claim has to remove the task from both places, the store by id and the list of
             // its kind; a leftover in either would show a finished task.
             EXPECT_FALSE(task(1));
             EXPECT_TRUE(tasks.taskList(CustomTaskDate::TYPE_DAY).empty());
         }},
        {"a task the server has not is refused",
         [] { TaskLogic::getTaskAward(game::UInt64(99, 0)); },
         {},
         {},
         [&] { EXPECT_EQ(tasks.taskList(CustomTaskDate::TYPE_MAIN).size(), 1u); },
         traced(5012, PeerTasks::NO_SUCH)},
    });
}

TEST_F(DailyRoundAgainstThePeerTest, SignInClaimsFollowTheServerAndARefusedClaimChangesNothing) {
    loginAndSettle();
    auto& signIn = DayLoginData::getInstance();
    // Asserted and not merely expected, because the steps below dereference these entries.
    // dayData7 belongs to the kind 1 entry and dayDataUp7 to milestone 7, two separate records.
    ASSERT_TRUE(signIn.dayData7 && signIn.dayDataUp7 && signIn.dayData15);
    // The total is 15, yet the claim for milestone 7 is refused below: the peer goes by the state
    // in the entry and does not work it out from the total.
    EXPECT_EQ(signIn.totalDay, 15u);
    EXPECT_FALSE(signIn.dayData30);
    run({
        {"the cycle's entry is claimed",
         [] { game::DayLoginNetLogic::getAward(1, 3); },
         {"IDayLogin"},
         {},
         [&] { EXPECT_EQ(signIn.dayData7->state, DayLoginData::HAS_RECEIVE_STATE); }},
        {"a milestone not reached is refused and stays unclaimed",
         [] { game::DayLoginNetLogic::getAward(2, 7); },
         {},
         refusal(5014, PeerDaily::NOT_READY),
         [&] { EXPECT_EQ(signIn.dayDataUp7->state, DayLoginData::NO_RECEIVE_STATE); }},
        {"a milestone reached is claimed",
         [] { game::DayLoginNetLogic::getAward(2, 15); },
         {"IDayLogin"},
         {},
         [&] {
             EXPECT_EQ(signIn.dayData15->state, DayLoginData::HAS_RECEIVE_STATE);
             // Checked again here to show that claiming one milestone leaves its neighbour as it
             // was.
             EXPECT_EQ(signIn.dayDataUp7->state, DayLoginData::NO_RECEIVE_STATE);
         }},
        {"claimed again is refused",
         [] { game::DayLoginNetLogic::getAward(2, 15); },
         {},
         refusal(5014, PeerDaily::CLAIMED)},
    });
}

// getAward takes the reward's place counted from 1, so 1 is the reward at 20 points and 2 the one
// at 60. stateNum is read after every step: it becomes 1 with the accepted claim and must still be
// 1 after both refusals.
TEST_F(DailyRoundAgainstThePeerTest, PointRewardsAreClaimedOnlyWhenReached) {
    loginAndSettle();
    auto& points = game::LivenessData::getInstance();
    EXPECT_EQ(points.currentPoint, 40u);
    EXPECT_EQ(points.livenessList().size(), 2u);
    run({
        {"a reward reached is claimed",
         [] { game::LivenessNetLogic::getAward(1); },
         {"ILiveness"},
         {},
         [&] { EXPECT_EQ(points.stateNum, 1u); }},
        {"claimed again is refused",
         [] { game::LivenessNetLogic::getAward(1); },
         {},
         refusal(5028, PeerDaily::CLAIMED),
         [&] { EXPECT_EQ(points.stateNum, 1u); }},
        {"a reward not reached is refused",
         [] { game::LivenessNetLogic::getAward(2); },
         {},
         refusal(5028, PeerDaily::NOT_REACHED),
         [&] { EXPECT_EQ(points.stateNum, 1u); }},
    });
}

}  // namespace
