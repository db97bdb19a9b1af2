// The task store as the task reply fills it: list records, adds, state
// refreshes, removals and renewals, the loaded mark, the ranked lists and
// the rules the views ask of it, and the toasts by kind and status.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/manager/ButtonCoolDownManager.h"
#include "game/configs/database/vo/taskVo.h"
#include "game/customUI/hint/HintView.h"
#include "game/data/HeartBeat.h"
#include "game/data/StoreTestSupport.h"
#include "game/data/vo/PlayerVo.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/task/data/CustomTaskDate.h"
#include "game/module/task/data/TaskCompleteData.h"
#include "game/module/task/data/TaskVo.h"
#include "game/module/task/logic/TaskLogic.h"
#include "game/module/task/logic/TaskTime.h"
#include "game/module/task/net/Task.h"
#include "game/net/support/MessageRows.h"
#include "runtime/codec/ByteArray.h"

namespace {

using game::CustomTaskDate;
using game::TaskVo;

// Config ids: 1.. main (by category), 10.. daily, 30 alliance, 40 VIP, 99, 98 and 97 rows of no
// kind (types 7, 0 and -1).
constexpr uint32_t MAIN_A = 1, MAIN_B = 2, MAIN_C = 3, DAY_10 = 10, DAY_20 = 20, DAY_5 = 5, DAY_30 = 31,
                   ALLI = 30, VIP = 40, NO_KIND = 99, KIND_0 = 98, KIND_BELOW_0 = 97, NO_ROW = 77;

// Drives the store in two ways: by calling it directly, or by sending bytes through the reply
// reader with reply(). The store, its refresh times and the toast queues are shared by the whole
// process, so tests start from a reset and drain the toasts they cause.
class TaskStoreTest : public storetest::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        CustomTaskDate::resetForTests();
        engine::ButtonCoolDownManager::resetForTests();
        // Arguments are kind, category and recommend value. A and B share category 4 with
        // recommend values 2 and 1, while C has 0, which keeps it out of the recommendation.
        row(MAIN_A, 1, 4, 2, "taskA");
        row(MAIN_B, 1, 4, 1, "taskB");
        row(MAIN_C, 1, 2, 0, "taskC");
        // The constant DAY_30 holds id 31, because 30 is the alliance row. These ids are spread
        // out so that ranking by config id can be told from ranking by task id.
        for (uint32_t id : {DAY_5, DAY_10, DAY_20, DAY_30}) row(id, 2, 0, 0, "day" + std::to_string(id));
        row(ALLI, 3, 0, 0, "alli");
        row(VIP, 4, 0, 0, "vip");
        row(NO_KIND, 7, 0, 0, "odd");
        // This row and the next borrow the names of daily tasks that have words, so a toast raised
        // for them by mistake would carry a real name.
        row(KIND_0, 0, 0, 0, "day10");
        row(KIND_BELOW_0, -1, 0, 0, "day20");
    }
    void TearDown() override {
        CustomTaskDate::resetForTests();
        StoreTest::TearDown();
    }
    std::string languageXml() const override {
        // The text of task1 begins with a space because the toast joins it to the task's name:
        // "Walls" + " done".
        return "<language><task><task1> done</task1><awarddes1>exp</awarddes1><awarddes2>power</awarddes2>"
               "<awarddes3>gold</awarddes3><awarddes4>stone</awarddes4><awarddes5>wood</awarddes5>"
               "<awarddes6>ore</awarddes6><awarddes7>food</awarddes7><awarddes10>honor</awarddes10>"
               "<awarddes11>loyalty</awarddes11></task></language>";
    }
    std::string namesXml() const override {
        return "<names><taskA>Walls</taskA><taskB>Farms</taskB><day10>Patrol</day10><day20>Hunt</day20>"
               "<alli>Aid</alli><vip>Feast</vip></names>";
    }
    // Returns the stored copy, not the local one, so a test can go on changing columns after the
    // row is in the table. The table hands out const rows, hence the cast. The award of 10
    // experience gives each task exactly one award icon, which is why the cases expect "award x1".
    game::taskVo& row(uint32_t id, int32_t type, int32_t targettype, int32_t recommend,
                      const std::string& name) {
        game::taskVo vo;
        vo.id = int32_t(id);
        vo.type = type;
        vo.targettype = targettype;
        vo.recommend = recommend;
        vo.name = name;
        vo.awardexp = 10;
        store->task.add(id, vo);
        return const_cast<game::taskVo&>(*store->task.get(id));
    }
    // Status runs 1 ready, 2 running, 3 complete and claimable, 4 taken. The id fits the first
    // half of the 64-bit value; the lists name it by its decimal text, such as "1".
    static TaskVo task(uint64_t id, uint32_t configId, uint32_t status, uint32_t total = 0) {
        TaskVo vo;
        vo.idTask = game::UInt64(uint32_t(id), 0);
        vo.idConfigTask = configId;
        vo.nStatus = status;
        vo.nTotalTime = total;
        return vo;
    }
    static CustomTaskDate& tasks() { return CustomTaskDate::Stance(); }
    // Engages the optional with an empty store, which is the loaded mark itself. Before that, list
    // records and refreshes are dropped.
    static void loaded() { tasks().taskData.emplace(); }
    // Takes the waiting toasts and empties both queues, so each call reports only what came since
    // the last one. Word toasts come before award toasts whatever order they were raised in; an
    // award is reduced to its number of icons.
    static std::vector<std::string> toasts() {
        std::vector<std::string> out;
        for (const auto& request : game::HintView::saveArray()) out.push_back(request.words);
        for (const auto& request : game::HintView::saveItems())
            out.push_back("award x" + std::to_string(request.icons.size()));
        game::HintView::saveArray().clear();
        game::HintView::saveItems().clear();
        return out;
    }
    // One 5012 reply through its reader.
    static void reply(uint16_t action, uint16_t result, std::vector<uint32_t> params,
                      const std::vector<TaskVo>& entries = {}) {
        // Callers name only the leading parameters and the rest become 0. For a head (action 6)
        // the first three are the daily, alliance and VIP refresh times, and the fourth is the
        // kind being renewed, with 0 for the full list.
        params.resize(4, 0);
        game::TaskReceiveVo vo;
        vo.nParam1 = params[0];
        vo.nParam2 = params[1];
        vo.nParam3 = params[2];
        vo.nParam4 = params[3];
        vo.taskData = entries;
        // Goes through real little-endian bytes, so a case also covers the reader's parsing and
        // its choice by action and result, not just the store.
        rt::ByteArray bytes(nettest::replyOf(action, result, vo), rt::Endian::Little);
        game::TaskReceive reader;
        reader.processor(bytes);
    }
};

// Each case prepares the store, performs one operation and compares the daily list, the main list
// and the toasts. The replies used are action 6 (a head), 7 (list records) and 4 (a change push).
TEST_F(TaskStoreTest, EachOperationFilesForgetsAndToastsAsItsCaseSays) {
    struct Case {
        const char* name;
        std::function<void()> before;
        std::function<void()> act;
        // Expected task ids, in list order, after the operation. Alliance and VIP lists are not
        // compared.
        std::vector<std::string> day, main;
        std::vector<std::string> toasts;
        // May be left empty; it holds what the lists cannot show, such as a record that is stored
        // but not listed.
        std::function<void()> check;
    };
    const std::vector<Case> cases = {
        {"a list record before any head or add is lost",
         [] {},
         [] { reply(7, 0, {}, {task(1, DAY_10, 1)}); },
         {},
         {},
         {},
         [] { EXPECT_FALSE(tasks().getOneVo("1")); }},
        {"the same record after the head is filed",
         [] {},
         [] {
             // The head engages the store, so the record that follows is kept. Sent the other way
             // round, the record would be lost as in the case above.
             reply(6, 0, {});
             reply(7, 0, {}, {task(1, DAY_10, 1)});
         },
         {"1"},
         {},
         {},
         {}},
        {"a record without a row, or with a row of no kind, is listed nowhere",
         [] { loaded(); },
         [] {
             // The first has no row at all, the second has a row of type 7. The second is also
             // complete, so the empty toast list shows that an add of no kind stays silent.
             tasks().updateTaskData(task(1, NO_ROW, 1));
             tasks().AddTask(task(2, NO_KIND, 3));
         },
         {},
         {},
         {},
         [] { EXPECT_FALSE(tasks().getOneVo("1")); }},
        {"an add marks the store loaded and files the task",
         [] {},
         [] { tasks().AddTask(task(1, DAY_10, 1)); },
         {"1"},
         {},
         {},
         [] { EXPECT_TRUE(tasks().taskData); }},
        {"an add of a listed id keeps the stored record, without a toast",
         [] { tasks().AddTask(task(1, MAIN_A, 1)); },
         [] { tasks().AddTask(task(1, MAIN_A, 3)); },
         {},
         {"1"},
         {},
         [] { EXPECT_EQ(tasks().getOneVo("1")->nStatus, 1u); }},
        {"a main task added complete is toasted as done",
         [] { loaded(); },
         [] { tasks().AddTask(task(1, MAIN_A, 3)); },
         {},
         {"1"},
         {"Walls done"},
         {}},
        {"a timed task added complete is not toasted",
         [] { loaded(); },
         [] { tasks().AddTask(task(1, DAY_10, 3)); },
         {"1"},
         {},
         {},
         {}},
        {"a refresh before the store is loaded does nothing",
         [] {},
         [] { tasks().RefrshState(task(1, DAY_10, 3)); },
         {},
         {},
         {},
         [] { EXPECT_FALSE(tasks().getOneVo("1")); }},
        {"a refresh of an unlisted id stores the record and lists it nowhere",
         [] { loaded(); },
         [] { tasks().RefrshState(task(5, DAY_10, 2)); },
         {},
         {},
         {},
         [] { EXPECT_EQ(tasks().getOneVo("5")->nStatus, 2u); }},
        {"a timed task refreshed to complete is toasted as done",
         [] { tasks().AddTask(task(1, DAY_10, 2)); },
         [] { tasks().RefrshState(task(1, DAY_10, 3)); },
         {"1"},
         {},
         {"Patrol done"},
         {}},
        {"a task whose row is of no kind, above or below the kinds, refreshed to complete is not toasted",
         [] { loaded(); },
         [] {
             // Types 7, 0 and -1 lie on both sides of the real kinds 1 to 4. The records are still
             // stored, as the check on task 2 shows; only the toast is held back.
             tasks().RefrshState(task(1, NO_KIND, 3));
             tasks().RefrshState(task(2, KIND_0, 3));
             tasks().RefrshState(task(3, KIND_BELOW_0, 3));
         },
         {},
         {},
         {},
         [] { EXPECT_EQ(tasks().getOneVo("2")->nStatus, 3u); }},
        {"a main task refreshed to complete is not toasted",
         [] { tasks().AddTask(task(1, MAIN_A, 1)); },
         [] { tasks().RefrshState(task(1, MAIN_A, 3)); },
         {},
         {"1"},
         {},
         {}},
        {"a main task refreshed to taken shows its award",
         [] {
             tasks().AddTask(task(1, MAIN_A, 3));
             // Adding a complete main task raises "Walls done" by itself; this takes it away so
             // that only the award toast is left to compare.
             toasts();
         },
         [] { tasks().RefrshState(task(1, MAIN_A, 4)); },
         {},
         {"1"},
         {"award x1"},
         {}},
        {"a timed task refreshed to taken is not toasted",
         [] { tasks().AddTask(task(1, DAY_10, 3)); },
         [] { tasks().RefrshState(task(1, DAY_10, 4)); },
         {"1"},
         {},
         {},
         {}},
        {"a removal of a complete task shows its award",
         [] { tasks().AddTask(task(1, DAY_10, 3)); },
         [] { tasks().dellTask(task(1, DAY_10, 3)); },
         {},
         {},
         {"award x1"},
         [] { EXPECT_FALSE(tasks().getOneVo("1")); }},
        {"a removal that says taken shows the award",
         [] { tasks().AddTask(task(1, DAY_10, 2)); },
         [] { tasks().dellTask(task(1, DAY_10, 4)); },
         {},
         {},
         {"award x1"},
         {}},
        {"a removal of a running task is silent",
         [] { tasks().AddTask(task(1, DAY_10, 2)); },
         [] { tasks().dellTask(task(1, DAY_10, 1)); },
         {},
         {},
         {},
         {}},
        {"a removal of an unknown id does nothing",
         [] { tasks().AddTask(task(1, DAY_10, 3)); },
         [] { tasks().dellTask(task(9, DAY_10, 4)); },
         {"1"},
         {},
         {},
         {}},
        {"clearTask of a timed kind drops its tasks and records",
         [] {
             // One timed and one main task, so the result shows that clearing touches the given
             // kind alone.
             tasks().AddTask(task(1, DAY_10, 1));
             tasks().AddTask(task(2, MAIN_A, 1));
         },
         [] { tasks().clearTask(2); },
         {},
         {"2"},
         {},
         [] { EXPECT_FALSE(tasks().getOneVo("1")); }},
        {"clearTask of the main kind or of 0 changes nothing",
         [] {
             tasks().AddTask(task(1, DAY_10, 1));
             tasks().AddTask(task(2, MAIN_A, 1));
         },
         [] {
             // Clearing works on timed kinds only. Since 0 does nothing here, a full-list head,
             // whose kind is also 0, must empty the store by another way than this call.
             tasks().clearTask(1);
             tasks().clearTask(0);
         },
         {"1"},
         {"2"},
         {},
         {}},
        {"a full-list head empties what was held: tasks dropped offline do not survive",
         [] {
             tasks().AddTask(task(1, DAY_10, 1));
             tasks().AddTask(task(2, MAIN_A, 1));
         },
         [] {
             // The head comes first because it empties the store; the records after it then build
             // the new list.
             reply(6, 0, {});
             reply(7, 0, {}, {task(3, DAY_20, 1)});
         },
         {"3"},
         {},
         {},
         [] {
             // The records must go along with the lists, the main task's included, although
             // clearTask would have spared it.
             EXPECT_FALSE(tasks().getOneVo("1"));
             EXPECT_FALSE(tasks().getOneVo("2"));
         }},
        {"a renewal head of the daily kind drops only the daily tasks",
         [] {
             tasks().AddTask(task(1, DAY_10, 1));
             tasks().AddTask(task(2, MAIN_A, 1));
         },
         [] {
             // The fourth parameter is 2, the daily kind, so the main task stays.
             reply(6, 0, {0, 0, 0, 2});
         },
         {},
         {"2"},
         {},
         {}},
        {"a refused reply changes nothing",
         [] { loaded(); },
         [] { reply(4, 5, {0}, {task(1, DAY_10, 1)}); },
         {},
         {},
         {},
         [] { EXPECT_FALSE(tasks().getOneVo("1")); }},
        {"a change push adds, and a complete one enters the completed list",
         [] { loaded(); },
         [] { reply(4, 0, {0}, {task(1, MAIN_A, 3)}); },
         {},
         {"1"},
         {"Walls done"},
         [] {
             // The completed list holds config ids, not task ids. A push with status 3 is enough
             // to enter it; the award need not have been taken.
             EXPECT_EQ(game::TaskCompleteData::getInstance().completeList(), std::vector<uint32_t>{MAIN_A});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one test body, so SetUp does not run between them. Both stores are
        // emptied here, or a completion or record from one case would leak into the next.
        CustomTaskDate::resetForTests();
        game::TaskCompleteData::resetForTests();
        c.before();
        // Drops toasts raised while preparing, such as the one for a main task added complete, so
        // that the comparison below sees the operation's own.
        toasts();
        c.act();
        EXPECT_EQ(tasks().taskList(CustomTaskDate::TYPE_DAY), c.day);
        EXPECT_EQ(tasks().taskList(CustomTaskDate::TYPE_MAIN), c.main);
        EXPECT_EQ(toasts(), c.toasts);
        // An empty std::function throws when called, so cases without a check are passed over.
        if (c.check) c.check();
    }
}

// A 0 in a head means "no news", not "no time". The second head carries 0, 250, 0, so the daily
// and VIP times keep 100 and 300 and only the alliance time moves, to 250. Its kind, 3, renews the
// alliance list without disturbing the other times.
TEST_F(TaskStoreTest, AHeadSetsOnlyTheRefreshTimesAboveZero) {
    reply(6, 0, {100, 200, 300});
    reply(6, 0, {0, 250, 0, 3});
    EXPECT_EQ(CustomTaskDate::DayRefreshTime, 100u);
    EXPECT_EQ(CustomTaskDate::AlliRefreshTime, 250u);
    EXPECT_EQ(CustomTaskDate::VipRefreshTime, 300u);
}

// At logout the times read 0, but they are not lost: the next head brings them back if the player
// has the same id, then lays its own non-zero times over them. With another id they are dropped.
TEST_F(TaskStoreTest, ALogoutEmptiesTheListsAndKeepsTheLoadedMarkAndTheTimesForTheSamePlayerOnly) {
    struct Case {
        const char* name;
        uint32_t nextPlayer;
        std::vector<uint32_t> nextHead;
        std::vector<uint32_t> times;  // day, alliance, VIP after the next head
    };
    // The first head set 100, 200, 300 for player 7. If 7 returns with 150, 0, 0, the result is
    // 150, 200, 300; if 8 arrives with 0, 900, 0, nothing of the old times shows and the result is
    // 0, 900, 0.
    const std::vector<Case> cases = {
        {"the same player, its head without times", 7, {0, 0, 0}, {100, 200, 300}},
        {"the same player, a new daily time", 7, {150, 0, 0}, {150, 200, 300}},
        {"another player, its head without times", 8, {0, 0, 0}, {0, 0, 0}},
        {"another player with an alliance time of its own", 8, {0, 900, 0}, {0, 900, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CustomTaskDate::resetForTests();
        game::CityData::player = std::make_shared<game::PlayerVo>();
        // The id must be in place before the head, because the times belong to the player known at
        // that moment.
        game::CityData::player->id = 7;
        reply(6, 0, {100, 200, 300});
        tasks().AddTask(task(1, DAY_10, 1));
        storetest::logout();
        EXPECT_TRUE(tasks().taskList(CustomTaskDate::TYPE_DAY).empty());
        EXPECT_FALSE(tasks().getOneVo("1"));
        // Only the contents go. The store stays engaged, so it still counts as loaded after the
        // logout.
        EXPECT_TRUE(tasks().taskData);
        EXPECT_EQ(CustomTaskDate::DayRefreshTime, 0u) << "shown before the next account is known";

        // The next sign-in's player record comes before its task list.
        game::CityData::player = std::make_shared<game::PlayerVo>();
        // A new player object with its id set before the head: the comparison goes by id, not by
        // object, and is settled by the time the head has been read.
        game::CityData::player->id = c.nextPlayer;
        reply(6, 0, c.nextHead);
        EXPECT_EQ((std::vector<uint32_t>{CustomTaskDate::DayRefreshTime, CustomTaskDate::AlliRefreshTime,
                                         CustomTaskDate::VipRefreshTime}),
                  c.times);
    }
}

// Claimable tasks are ordered by config id from high to low, the ready ones from low to high. Main
// tasks follow neither rule and go by config id alone.
TEST_F(TaskStoreTest, TheRankedListPutsTheRunningTaskFirstThenClaimableDescendingThenTheRest) {
    struct Case {
        const char* name;
        std::vector<TaskVo> held;
        uint32_t type;
        std::vector<std::string> ranked;
        // What HaveSpeedTask should answer: whether a timed task of that kind is running.
        bool running;
    };
    // In the first case task 5 is running and leads. Claimable 3 and 2 follow with config ids 20
    // and 10, then ready 4 and 1 with 5 and 31, giving 5, 3, 2, 4, 1. In the main case one task
    // has status 2, yet it neither moves up nor counts as running.
    const std::vector<Case> cases = {
        {"running, two claimable, two ready",
         {task(1, DAY_30, 1), task(2, DAY_10, 3), task(3, DAY_20, 3), task(4, DAY_5, 1), task(5, DAY_30, 2)},
         2,
         {"5", "3", "2", "4", "1"},
         true},
        {"a claimable task before the running one by config id still ranks behind it",
         {task(1, DAY_5, 3), task(2, DAY_20, 2)},
         2,
         {"2", "1"},
         true},
        {"no running task: claimable first", {task(1, DAY_5, 1), task(2, DAY_20, 3)}, 2, {"2", "1"}, false},
        {"main tasks by config id, whatever their status",
         {task(1, MAIN_C, 2), task(2, MAIN_A, 3), task(3, MAIN_B, 1)},
         1,
         {"2", "3", "1"},
         false},
        {"an empty kind", {}, 4, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CustomTaskDate::resetForTests();
        // Without the mark the records below would not be kept.
        loaded();
        for (const TaskVo& t : c.held) tasks().updateTaskData(t);
        EXPECT_EQ(tasks().getTypeTaskRankList(c.type), c.ranked);
        EXPECT_EQ(tasks().HaveSpeedTask(c.type), c.running);
    }
}

// Each kind holds a different mix, so a test that looked at the wrong kind or the wrong status
// would give another answer.
TEST_F(TaskStoreTest, TheKindTestsAskForReadyAndClaimableTasks) {
    loaded();
    for (const TaskVo& t : {task(1, DAY_10, 1), task(2, DAY_20, 1), task(3, DAY_5, 3), task(4, ALLI, 3),
                            task(5, MAIN_A, 1), task(6, VIP, 2)})
        tasks().updateTaskData(t);
    // getReState returns the tasks with status 1. The daily kind has three tasks, but task 3 is
    // claimable and is left out.
    EXPECT_EQ(game::TaskLogic::getReState(2).size(), 2u);
    EXPECT_EQ(game::TaskLogic::getReState(2).front()->idTask.toString(), "1") << "in ranked order";
    // The one VIP task is running, so it is neither ready here nor complete further down.
    EXPECT_TRUE(game::TaskLogic::getReState(4).empty());
    EXPECT_FALSE(game::TaskLogic::isMainComplete());
    EXPECT_TRUE(game::TaskLogic::isDayComplete());
    EXPECT_TRUE(game::TaskLogic::isAllianceComplete());
    EXPECT_FALSE(game::TaskLogic::isVipComplete());
    // True as soon as one kind has something to claim; here the daily and alliance kinds do, while
    // main and VIP do not.
    EXPECT_TRUE(game::TaskLogic::isTotalComplete());
    // The only main task is ready, not complete, so there is nothing to claim.
    ASSERT_EQ(tasks().getCanGetMainTask().size(), 0u);
}

// Both questions are answered from the table's rows and the completed list. No task is held in
// this test, so the results do not depend on what the server has sent.
TEST_F(TaskStoreTest, OpenMainTasksAndTheRecommendationSkipCompletedRows) {
    // Seven rows, two more than the list shows, so a completed one can be replaced. Their
    // recommend value is 0, which keeps them out of the recommendation below.
    for (uint32_t id = 50; id < 57; ++id) row(id, 1, 5, 0, "war");
    auto& done = game::TaskCompleteData::getInstance();
    auto ids = [](int32_t category) {
        std::vector<int32_t> out;
        for (const auto& r : CustomTaskDate::getSomeTask(category)) out.push_back(r->id);
        return out;
    };
    EXPECT_EQ(ids(5), (std::vector<int32_t>{50, 51, 52, 53, 54})) << "the first five by id";
    done.updataCompleteData(51);
    // Row 51 drops out and 55 moves up: completed rows are removed before the list is cut to five,
    // not after.
    EXPECT_EQ(ids(5), (std::vector<int32_t>{50, 52, 53, 54, 55}));
    EXPECT_EQ(ids(4), (std::vector<int32_t>{MAIN_A, MAIN_B}));
    EXPECT_EQ(CustomTaskDate::getMainRecommend(), MAIN_B) << "the lowest recommend value";
    done.updataCompleteData(MAIN_B);
    // Marking the same row a second time must change nothing; the recommendation still moves on by
    // one step to MAIN_A.
    done.updataCompleteData(MAIN_B);
    EXPECT_EQ(CustomTaskDate::getMainRecommend(), MAIN_A);
    done.updataCompleteData(MAIN_A);
    // MAIN_C and the war rows are still open, but a recommend value of 0 never makes a row the
    // recommendation, so 0 comes back for "none".
    EXPECT_EQ(CustomTaskDate::getMainRecommend(), 0u) << "the chain is exhausted";
    EXPECT_TRUE(ids(4).empty());
}

// The columns are filled in a mixed order, so the result can only match if the order is fixed by
// GetAward itself.
TEST_F(TaskStoreTest, TheAwardListFollowsTheColumnsInTheirFixedOrder) {
    // A reference into the table, so each change below is seen by the next GetAward(60) without
    // adding the row again.
    game::taskVo& r = row(60, 1, 2, 0, "taskA");
    // The helper gives each row 10 experience, which has to go before the row counts as having no
    // award.
    r.awardexp = 0;
    EXPECT_TRUE(CustomTaskDate::GetAward(60).empty()) << "all columns 0";
    r.awardloyalty = 7;
    r.awardfood = 5;
    r.awardexp = 3;
    r.awardhonor = 2;
    r.awarditemtype1 = 9;  // no gold-shop goods of it: left out
    r.awarditem1count = 1;
    using E = CustomTaskDate::AwardEntry;
    // The words come from the awarddes texts of this fixture: 1 for exp, 7 for food, 10 for honor
    // and 11 for loyalty. Columns left at 0 give no entry.
    EXPECT_EQ(CustomTaskDate::GetAward(60), (std::vector<E>{{"exp", 3, "2207", "pic"},
                                                            {"food", 5, "30004", "item"},
                                                            {"honor", 2, "honor", "alliance"},
                                                            {"loyalty", 7, "loyal", "alliance"}}));
    // An id without a row gives an empty list, the same as a row without awards.
    EXPECT_TRUE(CustomTaskDate::GetAward(NO_ROW).empty());
}

// Hours are not wrapped into days: 90061 is 25 * 3600 + 60 + 1, shown as 25:01:01, and the hours
// may grow to three digits.
TEST_F(TaskStoreTest, ClockTextsShowWholeHoursAndAPassedMomentAsZero) {
    struct Case {
        // Signed, because the time left until a moment already passed is negative; -30 shows as
        // zero.
        int64_t seconds;
        const char* text;
    };
    for (const Case& c :
         {Case{59, "00:00:59"}, Case{3725, "01:02:05"}, Case{86400, "24:00:00"}, Case{90061, "25:01:01"},
          Case{360000, "100:00:00"}, Case{0, "00:00:00"}, Case{-30, "00:00:00"}}) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(game::TaskTime::hhmmss(c.seconds), c.text);
    }
}

}  // namespace
