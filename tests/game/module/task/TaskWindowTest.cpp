// The task window: its tabs by class and by sub-type, the badges and check
// marks, the timed rows and their buttons by status and VIP, the timed pages'
// countdowns and prompts, the main-task sub-tabs with their claim and detail,
// and the tutorial's claim step; pressed as a finger would.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/display/JIcon.h"
#include "engine/display/JList.h"
#include "engine/display/JOpenList.h"
#include "engine/display/JTabButtonPage.h"
#include "engine/display/JTextField.h"
#include "engine/display/JTurnPage.h"
#include "engine/manager/PanelManager.h"
#include "game/customUI/button/TabButton.h"
#include "game/customUI/others/JTips.h"
#include "game/customUI/progress/ProgressTime.h"
#include "game/data/VIPLogic.h"
#include "game/data/type/EventType.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/city/panel/PanelFinger.h"
#include "game/module/item/view/UseItemMediator.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/noob/logic/NoobManager.h"
#include "game/module/task/TaskFixture.h"
#include "game/module/task/view/MainTaskPage.h"
#include "game/module/task/view/TaskButton.h"
#include "game/module/task/view/TaskDefailMediator.h"
#include "game/module/task/view/TimedTaskPage.h"
#include "game/module/task/view/VipTaskShowPage.h"
#include "game/module/task/view/mainTaskView/RecomTaskList.h"
#include "game/module/task/view/mainTaskView/RecommendTaskPage.h"
#include "game/module/task/view/mainTaskView/taskItem.h"
#include "game/module/task/view/mainTaskView/taskItem2.h"
#include "game/module/task/view/taskDefailPage.h"
#include "game/module/vip/view/VipTurnpageMediator.h"
#include "game/net/manager/ReceiveActionManger.h"
#include "game/net/support/LoopbackGameConnection.h"
#include "game/net/support/WireBytes.h"
#include "runtime/app/Clock.h"
#include "runtime/codec/ByteArray.h"
#include "runtime/display/Image.h"

namespace tasktest {
namespace {

using game::TypeTexts;

// The tests set up tasks, alliance membership and VIP through the fixture, open the window or
// broadcast a task change, then read the widgets that result. Each static helper digs one page or
// row out of the window and casts it to its concrete type, so a null result means that the place
// holds something else.
class TaskWindowTest : public TaskFixture {
protected:
    // Tab 0 is the main page, so the cast gives null there; the timed pages are tabs 1 to 3. The
    // index is not checked, so the caller keeps it within the tabs.
    static std::shared_ptr<game::TimedTaskPage> timedPage(const game::TaskMediator& window, int tab) {
        return std::dynamic_pointer_cast<game::TimedTaskPage>(window.skin()->tabPage()->pages()[size_t(tab)]);
    }
    static std::shared_ptr<game::MainTaskPage> mainPage(const game::TaskMediator& window) {
        return std::dynamic_pointer_cast<game::MainTaskPage>(window.skin()->tabPage()->pages()[0]);
    }
    // The index is a position on the page, not a task id, and an index past the end gives null. A
    // task change can reorder the rows, so a row is fetched again after one: once task 2 runs, it
    // stands at 0 and task 1 at 1.
    static std::shared_ptr<game::taskItem2> row(const game::TimedTaskPage& page, size_t index) {
        const auto& rows = page.list()->items();
        return index < rows.size() ? std::dynamic_pointer_cast<game::taskItem2>(rows[index]) : nullptr;
    }
    // The recommend page is the first sub-tab of the main page. Neither step is checked for null,
    // so the window must have its tabs built.
    static std::shared_ptr<game::RecommendTaskPage> recommendPage(const game::TaskMediator& window) {
        return std::dynamic_pointer_cast<game::RecommendTaskPage>(mainPage(window)->tabs()->pages()[0]);
    }
    // It goes through the list's own lookup by index and gives null when the item there is of
    // another type.
    static std::shared_ptr<game::taskItem> listRow(const engine::JList& list, int index) {
        return std::dynamic_pointer_cast<game::taskItem>(list.getItemByIndex(index));
    }
};

TEST_F(TaskWindowTest, TheWindowOpensOnTheTabItsOpenerNames) {
    member(true);
    vip(3);
    struct Case {
        std::optional<uint32_t> subType;
        uint32_t tab;
    };
    // No sub-type and sub-type 0 both end on the main tab; 1, 2 and 3 each name their own tab.
    for (const Case& c : {Case{std::nullopt, 0}, Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{3, 3}}) {
        SCOPED_TRACE(c.tab);
        auto window = openWindow(c.subType);
        ASSERT_TRUE(window);
        EXPECT_EQ(window->skin()->subType(), c.tab);
        EXPECT_EQ(window->panel()->titleText()->text(), TypeTexts::dbName("buildCommonname025"));
        for (size_t i = 0; i < game::TaskSkin::TABS; ++i)
            EXPECT_EQ(window->skin()->buttons()[i]->text(), TypeTexts::word(game::TaskSkin::LABELS[i]));
        // The window is closed and a frame run before the next case, so that the next opening is
        // what picks the tab, not a window left from this one.
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
}

TEST_F(TaskWindowTest, AFingerChangesTabsAndTheBackButtonCloses) {
    auto window = openWindow();
    ASSERT_TRUE(window);
    citypanel::PanelFinger finger(windows, alerts, [this] { frame(); });
    finger.settle();
    // The window opens on tab 0, so 0 comes last: each press in this order has to move to a
    // different tab, and none can pass by leaving the window as it was.
    for (uint32_t tab : {1u, 3u, 2u, 0u}) {
        SCOPED_TRACE(tab);
        ASSERT_TRUE(finger.press(game::TaskSkin::LABELS[tab]));
        EXPECT_EQ(window->skin()->subType(), tab);
    }
    ASSERT_TRUE(finger.press("btn_back"));
    EXPECT_FALSE(openPanel<game::TaskMediator>());
}

TEST_F(TaskWindowTest, BadgesCountReadyTasksOfServedKindsAndCheckMarksClaimableOnes) {
    // All six tasks have status 1, ready: two daily, one alliance, two VIP and one main. The
    // counts expected below are these numbers, less the kinds that the player is not served.
    hold(1, DAY_A, 1);
    hold(2, DAY_B, 1);
    hold(3, ALLI_A, 1);
    hold(4, VIP_A, 1);
    hold(5, VIP_B, 1);
    hold(6, MAIN_DEV, 1);
    struct Case {
        const char* name;
        bool member;
        int vip;
        // Indexed by tab: main, daily, alliance, VIP. A 0 means that the badge is hidden, not that
        // it shows "0".
        std::array<uint32_t, 4> counts;
    };
    // The tasks stay the same through the cases and just membership and VIP change. A member with
    // VIP 2 sees {0, 2, 1, 2}; with VIP at -1, which stands for expired, the two VIP tasks drop
    // out and {0, 2, 1, 0} is left.
    for (const Case& c :
         {Case{"outside an alliance, no VIP", false, 0, {0, 2, 0, 0}},
          Case{"a member with VIP", true, 2, {0, 2, 1, 2}}, Case{"VIP expired", true, -1, {0, 2, 1, 0}}}) {
        SCOPED_TRACE(c.name);
        member(c.member);
        vip(c.vip);
        auto window = openWindow();
        ASSERT_TRUE(window);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(window->skin()->tabTips()[i]->visible(), c.counts[i] > 0) << i;
            // The text of a hidden badge is not part of the rule, so it is compared just where a
            // count is expected.
            if (c.counts[i] > 0) {
                EXPECT_EQ(window->skin()->tabTips()[i]->txt()->text(), std::to_string(c.counts[i]));
            }
        }
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
    // Check marks follow the claimable tasks at each task change.
    auto window = openWindow();
    ASSERT_TRUE(window);
    // The six tasks held so far are ready but not claimable, so they raise badges and no check
    // mark.
    for (const auto& right : window->skin()->rights()) EXPECT_FALSE(right->visible());
    // Status 3 is claimable. One main and one alliance task get it, so marks 0 and 2 must appear
    // while 1 and 3 stay hidden.
    hold(7, MAIN_BUILD, 3);
    hold(8, ALLI_B, 3);
    changed();
    // The same marks are read again after the claim, so the open window has to update them itself;
    // it is not reopened in between.
    const auto& rights = window->skin()->rights();
    EXPECT_TRUE(rights[0]->visible());
    EXPECT_FALSE(rights[1]->visible());
    EXPECT_TRUE(rights[2]->visible());
    EXPECT_FALSE(rights[3]->visible());
    EXPECT_FALSE(window->skin()->tabTips()[0]->visible()) << "the main tab never counts";
    // The removal is given the task's id and status 4, taken. The id's low word comes first, so
    // this is the task held as 7 above.
    game::TaskVo claimed;
    claimed.idTask = game::UInt64(7, 0);
    claimed.nStatus = 4;
    game::CustomTaskDate::Stance().dellTask(claimed);
    changed();
    EXPECT_FALSE(rights[0]->visible()) << "the claim leaves no claimable main task";
}

TEST_F(TaskWindowTest, ATimedRowsButtonFollowsStatusKindAndVip) {
    member(true);
    // vip is the level, with -1 for expired. othersRunning adds a running DAY_B, which blocks a
    // plain start of another daily task.
    struct Case {
        const char* name;
        int vip;
        uint32_t tab, configId, status;
        bool othersRunning;
        const char* label;
        const char* skin;
        bool enabled;
    };
    // Completing at once depends on kind and level: daily tasks have it at VIP 7, alliance tasks
    // at 8 but not at 7, and VIP tasks not even at 10. It replaces the start label of a ready task
    // and leaves the labels of claimable and taken ones alone. It also ignores a running task of
    // the same kind, so the VIP 7 daily row stays enabled where the row without VIP is disabled.
    const std::vector<Case> cases = {
        {"ready", 0, 1, DAY_A, 1, false, "task.start", "s9_btn_Green", true},
        {"ready while another of the kind runs", 0, 1, DAY_A, 1, true, "task.start", "s9_btn_Green", false},
        {"running", 0, 1, DAY_A, 2, false, "task.speed", "s9_btn_Green", true},
        {"claimable", 0, 1, DAY_A, 3, false, "task.getaward", "s9_btn_Purple", true},
        {"taken", 0, 1, DAY_A, 4, false, "task.haveGetAwart", "s9_btn_Green", true},
        {"VIP 7, a ready daily task", 7, 1, DAY_A, 1, true, "task.autoComplete", "s9_btn_Green", true},
        {"VIP 7, a ready alliance task", 7, 2, ALLI_A, 1, false, "task.start", "s9_btn_Green", true},
        {"VIP 8, a ready alliance task", 8, 2, ALLI_A, 1, false, "task.autoComplete", "s9_btn_Green", true},
        {"VIP 10, a ready VIP task", 10, 3, VIP_A, 1, false, "task.start", "s9_btn_Green", true},
        {"VIP 8 expired, a ready daily task", -1, 1, DAY_A, 1, false, "task.start", "s9_btn_Green", true},
        {"VIP 8, a claimable daily task claims", 8, 1, DAY_A, 3, false, "task.getaward", "s9_btn_Purple",
         true},
        {"VIP 8, a taken daily task keeps its taken look", 8, 1, DAY_A, 4, false, "task.haveGetAwart",
         "s9_btn_Green", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The tasks of the former case are dropped first; a DAY_B left running would disable the
        // start button of a later ready daily row.
        game::CustomTaskDate::Stance().dataDispose();
        vip(c.vip == -1 ? -1 : c.vip);
        // 90061 seconds are 25 hours, 1 minute and 1 second, which gives the "(25:01:01)" expected
        // below: the hours run past 24 and are not turned into days.
        hold(1, c.configId, c.status, 90061);
        if (c.othersRunning) hold(2, DAY_B, 2);
        auto window = openWindow(c.tab);
        ASSERT_TRUE(window);
        auto page = timedPage(*window, int(c.tab));
        ASSERT_TRUE(page);
        std::shared_ptr<game::taskItem2> shown;
        // The row is looked up by task id, not by position, because a running task is listed
        // before a ready one and DAY_B may stand first.
        for (const auto& item : page->list()->items())
            if (auto r = std::dynamic_pointer_cast<game::taskItem2>(item); r && r->taskId().toString() == "1")
                shown = r;
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->button()->text(), TypeTexts::word(c.label));
        EXPECT_EQ(shown->button()->skinName(), c.skin);
        EXPECT_EQ(shown->button()->enabled(), c.enabled);
        const std::string name = TypeTexts::dbName("taskName" + std::to_string(c.configId));
        EXPECT_EQ(shown->nameText()->text(), name + "(25:01:01)");
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
}

TEST_F(TaskWindowTest, AfterABroadcastRowsScrolledIntoTheAlliancePageKeepItsKindAndOfferNoStartWhileOneRuns) {
    nettest::LoopbackGameConnection server;
    member(true);
    vip(7);  // ready daily tasks complete at once, alliance ones not before VIP 8
    // One alliance task runs and nine are ready, enough to leave rows below the visible part,
    // which get their content as the list scrolls.
    hold(1, ALLI_A, 2, 600);
    for (uint64_t id = 2; id <= 10; ++id) hold(id, ALLI_B, 1, 600);
    // This ready daily task makes a mix-up of kinds visible. At VIP 7 with no daily task running,
    // a row judged as daily would read "task.autoComplete" and be enabled; judged as an alliance
    // task it must read "task.start" and be disabled.
    hold(20, DAY_A, 1, 600);
    auto window = openWindow(2);
    ASSERT_TRUE(window);
    auto page = timedPage(*window, 2);
    ASSERT_TRUE(page);
    // The broadcast refills every page, the daily page last.
    changed();
    citypanel::PanelFinger finger(windows, alerts, [this] { frame(); });
    engine::JOpenList& list = *page->list();
    finger.settle();
    // Without something to scroll, the loop would look just at rows filled by the broadcast and
    // miss the case under test.
    ASSERT_GT(list.maxVerticalScrollPosition(), 0) << "rows wait below the page";
    std::set<std::string> seen;
    size_t pressed = 0;
    // Each step moves by one closed row and is clamped to the end. With a step of 100 and an end
    // of 250, the positions are 0, 100, 200 and 250; the break comes when the unclamped top, 300,
    // has passed the end, so the bottom is looked at too.
    for (double top = 0;; top += game::taskItem2::TITLE_HEIGHT) {
        list.setVerticalScrollPosition(std::min(top, list.maxVerticalScrollPosition()));
        finger.settle();
        for (const auto& item : list.inViewItem()) {
            auto shown = std::dynamic_pointer_cast<game::taskItem2>(item);
            // Task 1 is the running one and has a different button, so it is left out of the start
            // checks.
            if (!shown || shown->taskId().toString() == "1") continue;
            const std::string id = shown->taskId().toString();
            SCOPED_TRACE("task " + id);
            seen.insert(id);
            EXPECT_EQ(shown->button()->text(), TypeTexts::word("task.start"));
            EXPECT_FALSE(shown->button()->enabled()) << "an alliance task runs";
            // A finger taps it where the page shows it whole.
            if (finger.press("taskButton:" + id)) ++pressed;
        }
        if (top >= list.maxVerticalScrollPosition()) break;
    }
    // Tasks 2 to 10 must each have come into view. The set absorbs those seen at more than one
    // scroll position.
    EXPECT_EQ(seen.size(), 9u);
    // At least one tap has to land on a button; otherwise the empty list of actions below would
    // prove nothing.
    EXPECT_GT(pressed, 0u);
    EXPECT_TRUE(taskActions(server, 0).empty()) << "no start is sent";
}

TEST_F(TaskWindowTest, ADailyTaskIsStartedSpedUpAndClaimedByItsButton) {
    // The loopback server collects what the client sends, and taskActions reads the action codes
    // from it in order: 3 is a start and 2 a claim.
    nettest::LoopbackGameConnection server;
    hold(1, DAY_A, 1, 600);
    hold(2, DAY_B, 1, 1800);
    auto window = openWindow(1);
    ASSERT_TRUE(window);
    auto page = timedPage(*window, 1);
    citypanel::PanelFinger finger(windows, alerts, [this] { frame(); });
    finger.settle();
    // The press starts the task and never opens its row.
    ASSERT_TRUE(finger.press("taskButton:1"));
    // The button lies inside a row that opens on a tap, so the press must not reach the row as
    // well.
    EXPECT_FALSE(row(*page, 0)->isOpen());
    EXPECT_EQ(taskActions(server, 1), std::vector<uint32_t>{3});
    // The server's queue and refresh: the row speeds up, the other ready row waits.
    taskQueue(1, 600, 120);
    // The queue, the task's new status and the broadcast come before the queue event, so the row
    // is already filled as running when the timers are told to update.
    hold(1, DAY_A, 2, 600);
    changed();
    engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::TASK_TIME_QUEUE_UPDATE);
    auto running = row(*page, 0);
    ASSERT_TRUE(running);
    EXPECT_EQ(running->button()->text(), TypeTexts::word("task.speed"));
    EXPECT_TRUE(running->bar()->visible());
    EXPECT_TRUE(running->bar()->running());
    EXPECT_EQ(running->bar()->totalTime(), 600u);
    EXPECT_FALSE(row(*page, 1)->button()->enabled()) << "another ready daily task waits";
    // The event is sent straight to the button, without a finger. Speeding up opens an item panel
    // and sends no task action, which the later list {3, 2} confirms.
    running->button()->dispatchEventWith(rt::PackButton::TRIGGERED, true);
    frame();
    EXPECT_TRUE(openPanel<game::UseItemMediator>()) << "the speed-up items of its queue";
    engine::PanelManager::instance().removeAllPanel();
    // Closing the panels took the task window along, so the window and its page are fetched anew;
    // the old pointers belong to the closed one.
    window = openWindow(1);
    page = timedPage(*window, 1);
    // Complete: a purple claim; two presses within half a second claim once.
    game::TimeQueueData::getInstance().timeList()->clear();
    hold(1, DAY_A, 3, 600);
    changed();
    auto claimable = row(*page, 0);
    ASSERT_TRUE(claimable);
    EXPECT_EQ(claimable->button()->text(), TypeTexts::word("task.getaward"));
    claimable->button()->dispatchEventWith(rt::PackButton::TRIGGERED, true);
    EXPECT_TRUE(claimable->button()->cooling()) << "the task buttons wait for the reply";
    // 200 ms after the claim the shared cool-down is lifted by hand, so just the half-second guard
    // can stop the second press. The list stays at {3, 2}.
    rt::Clock::advanceMs(200);
    engine::ButtonCoolDownManager::getInstatnce().stopCoolDown("task");
    claimable->button()->dispatchEventWith(rt::PackButton::TRIGGERED, true);
    EXPECT_EQ(taskActions(server, 2), (std::vector<uint32_t>{3, 2}));
    // This makes 600 ms since the first claim but 400 ms since the swallowed press. The claim goes
    // out again, so the half second counts from the last accepted press and a swallowed one does
    // not extend it.
    rt::Clock::advanceMs(400);
    claimable->button()->dispatchEventWith(rt::PackButton::TRIGGERED, true);
    EXPECT_EQ(taskActions(server, 3), (std::vector<uint32_t>{3, 2, 2}));
}

// The server's 5012 answer to a start: refused (only its head), or accepted.
void startAnswer(uint16_t result) {
    nettest::WireBytes body;
    // The head is the action, 3 for a start, and the result, where 0 means accepted.
    body.u16(3).u16(result);
    // Four parameters, a 64-bit parameter, one more parameter and the number of tasks, all 0. The
    // answer therefore carries no task, and the tests bring the new status in with hold and
    // changed.
    if (result == 0) body.u32(0).u32(0).u32(0).u32(0).u64(0, 0).u32(0).u32(0);
    rt::ByteArray bytes(nettest::serverFrame(5012, body), rt::Endian::Little);
    // The message enters at the receive manager, the point where the opcode picks its handler, so
    // the whole path from decoding to the buttons runs.
    game::ReceiveActionManger::getInstance().receiveMsg(bytes);
}

TEST_F(TaskWindowTest, AStartWaitsForItsAnswerAndARefusalLetsThePlayerStartAgain) {
    nettest::LoopbackGameConnection server;
    hold(1, DAY_A, 1, 600);
    hold(2, DAY_B, 1, 1800);
    auto window = openWindow(1);
    ASSERT_TRUE(window);
    auto page = timedPage(*window, 1);
    ASSERT_TRUE(page);
    citypanel::PanelFinger finger(windows, alerts, [this] { frame(); });
    finger.settle();
    ASSERT_TRUE(finger.press("taskButton:1"));
    // Until the answer both ready rows still read start, and neither starts again.
    for (size_t i : {0u, 1u}) {
        EXPECT_EQ(row(*page, i)->button()->text(), TypeTexts::word("task.start"));
        EXPECT_TRUE(row(*page, i)->button()->cooling()) << "row " << i;
    }
    // The results of these presses are ignored on purpose: what matters is that the server still
    // has just the one start from before.
    finger.press("taskButton:1");
    finger.press("taskButton:2");
    EXPECT_EQ(taskActions(server, 1), std::vector<uint32_t>{3});

    // A refusal ends the wait: the player may start a task again.
    startAnswer(5);
    EXPECT_FALSE(row(*page, 1)->button()->cooling());
    ASSERT_TRUE(finger.press("taskButton:2"));
    EXPECT_EQ(taskActions(server, 2), (std::vector<uint32_t>{3, 3}));

    // So does an accepted start; the server's refresh then shows it running and the other row waiting.
    startAnswer(0);
    // Checked before the refresh below, so that it is the accepted answer and not the refilled row
    // that ends the cool-down.
    EXPECT_FALSE(row(*page, 0)->button()->cooling());
    // Task 2 is the one started last. As it now runs it moves to the front, and task 1 drops to
    // row 1 with its start disabled.
    hold(2, DAY_B, 2, 1800);
    changed();
    EXPECT_EQ(row(*page, 0)->taskId().toString(), "2") << "the running task comes first";
    EXPECT_EQ(row(*page, 0)->button()->text(), TypeTexts::word("task.speed"));
    EXPECT_TRUE(row(*page, 0)->button()->enabled());
    EXPECT_FALSE(row(*page, 1)->button()->enabled()) << "another ready daily task waits";
}

TEST_F(TaskWindowTest, TheTimedPagesCountDownAndPromptThePlayersTheyDoNotServe) {
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, so the page starts at "01:02:05". The
    // alliance moment lies 30 seconds in the past for the clamp at the end.
    game::CustomTaskDate::DayRefreshTime = uint32_t(citypanel::kNow + 3725);
    game::CustomTaskDate::AlliRefreshTime = uint32_t(citypanel::kNow - 30);
    member(false);
    vip(-1);
    auto window = openWindow(1);
    ASSERT_TRUE(window);
    const std::string des1 = TypeTexts::word("task.des1");
    auto day = timedPage(*window, 1);
    EXPECT_EQ(day->desTx()->text(), "01:02:05" + des1);
    EXPECT_TRUE(day->noTask()->visible());
    EXPECT_EQ(day->noTask()->text(), TypeTexts::word("task.dayNoTaskDes") + "\n01:02:05" + des1);
    // The time moves by five seconds with a single tick, and the text goes from 01:02:05 to
    // 01:02:00: the page works out the rest from the clock and does not subtract one at each
    // event.
    setNow(citypanel::kNow + 5);
    engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::TIME_UP_ONE_SECOUND);
    EXPECT_EQ(day->desTx()->text(), "01:02:00" + des1);
    // Outside an alliance: only the prompt, and no clock.
    auto alliance = timedPage(*window, 2);
    window->setSubType(2);
    EXPECT_TRUE(alliance->prompt()->visible());
    EXPECT_EQ(alliance->prompt()->text(), TypeTexts::word("task.addAlli"));
    EXPECT_FALSE(alliance->list()->visible());
    EXPECT_FALSE(alliance->noTask()->visible());
    EXPECT_FALSE(alliance->listensToClock());
    // VIP expired: the prompt and the offer, until the VIP starts.
    auto vipPage = timedPage(*window, 3);
    window->setSubType(3);
    EXPECT_TRUE(vipPage->prompt()->visible());
    EXPECT_EQ(vipPage->prompt()->text(), TypeTexts::word("taskaddvip"));
    EXPECT_TRUE(vipPage->vipPage()->visible());
    EXPECT_FALSE(vipPage->list()->visible());
    // The open page has to change over at the broadcast alone: the prompt and offer go, the list
    // comes with its one task, and the page starts to listen to the clock.
    vip(2);
    hold(9, VIP_A, 1);
    changed();
    EXPECT_FALSE(vipPage->prompt()->visible());
    EXPECT_FALSE(vipPage->vipPage()->visible());
    EXPECT_TRUE(vipPage->list()->visible());
    EXPECT_EQ(vipPage->list()->datas().size(), 1u);
    EXPECT_TRUE(vipPage->listensToClock());
    // A passed refresh moment counts down as 0.
    member(true);
    // The window is reopened so that the alliance page is built for a member this time.
    engine::PanelManager::instance().removeAllPanel();
    window = openWindow(2);
    EXPECT_EQ(timedPage(*window, 2)->desTx()->text(), "00:00:00" + des1);
    // These moments are static and outlive the test, so they are put back to 0 for the tests that
    // follow.
    game::CustomTaskDate::DayRefreshTime = game::CustomTaskDate::AlliRefreshTime = 0;
}

TEST_F(TaskWindowTest, TheVipOffersItemsButtonOpensTheVipItems) {
    vip(0);
    auto window = openWindow(3);
    ASSERT_TRUE(window);
    citypanel::PanelFinger finger(windows, alerts, [this] { frame(); });
    finger.settle();
    ASSERT_TRUE(finger.press("vipItems"));
    auto items = openPanel<game::UseItemMediator>();
    ASSERT_TRUE(items);
    EXPECT_EQ(items->sort(), 501u);
}

TEST_F(TaskWindowTest, TheVipOffersLevelButtonOpensThePagerAtThePlayersLevel) {
    // The offer shows while VIP is not active; the points still make a level.
    vip(-1);
    // The level is worked out from these points even though the VIP itself has run out.
    game::CityData::player->vipExp = 250;
    auto window = openWindow(3);
    ASSERT_TRUE(window);
    citypanel::PanelFinger finger(windows, alerts, [this] { frame(); });
    finger.settle();
    ASSERT_TRUE(finger.press("vipLevels"));
    auto pager = openPanel<game::VipTurnpageMediator>();
    ASSERT_TRUE(pager);
    ASSERT_TRUE(pager->skinView()->pager());
    // The pager counts pages from 0 and levels from 1, so level 1 is page 0.
    EXPECT_EQ(pager->skinView()->pager()->selectedIndex(), int(game::VIPLogic::getInstance().vipLevel()) - 1);
    // Level 0 would make the expected index -1, which a pager with nothing selected could match by
    // chance.
    EXPECT_GT(game::VIPLogic::getInstance().vipLevel(), 0u);
}

TEST_F(TaskWindowTest, TheRecommendSubTabShowsTheNextRecommendationAndUpToThreeClaimableTasks) {
    nettest::LoopbackGameConnection server;
    auto window = openWindow();
    ASSERT_TRUE(window);
    auto recommend = recommendPage(*window);
    ASSERT_TRUE(recommend);
    auto top = listRow(*recommend->recommended()->list(), 0);
    ASSERT_TRUE(top);
    EXPECT_EQ(top->type(), MAIN_DEV);
    EXPECT_EQ(top->nameText()->text(), TypeTexts::dbName("taskName1001"));
    EXPECT_TRUE(top->buildUnit()->visible()) << "its catalog names a building";
    EXPECT_FALSE(top->greedButton()->visible());
    EXPECT_TRUE(recommend->claimable()->emptyText()->visible());
    EXPECT_EQ(recommend->claimable()->emptyText()->text(), TypeTexts::word("tempWord409"));
    // Five claimable main tasks: the first three in list order.
    for (uint64_t id = 11; id <= 15; ++id) hold(id, MAIN_BUILD + uint32_t(id - 11), 3);
    changed();
    EXPECT_FALSE(recommend->claimable()->emptyText()->visible());
    const auto& ids = recommend->claimable()->list()->datas();
    ASSERT_EQ(ids.size(), 3u);
    auto first = listRow(*recommend->claimable()->list(), 0);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->greedButton()->visible());
    // The claim press sends one claim and never opens the detail.
    citypanel::PanelFinger finger(windows, alerts, [this] { frame(); });
    finger.settle();
    ASSERT_TRUE(finger.press("claimButton"));
    EXPECT_FALSE(openPanel<game::TaskDefailMediator>());
    EXPECT_EQ(taskActions(server, 1), std::vector<uint32_t>{2});
    // A tap on the row opens the detail of its task.
    first->onClick();
    frame();
    auto detail = openPanel<game::TaskDefailMediator>();
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->taskType(), MAIN_BUILD);
    // Every recommendation completed: the top row says so and does nothing.
    engine::PanelManager::instance().removeAllPanel();
    // With these three completed nothing is left to recommend. The window is reopened below so
    // that the top row is filled from the new state.
    for (uint32_t id : {MAIN_DEV, MAIN_BUILD, MAIN_MILITARY})
        game::TaskCompleteData::getInstance().updataCompleteData(id);
    window = openWindow();
    top = listRow(*recommendPage(*window)->recommended()->list(), 0);
    ASSERT_TRUE(top);
    EXPECT_EQ(top->desText()->text(), TypeTexts::word("task.task3"));
    EXPECT_FALSE(top->arrow()->visible());
    top->onClick();
    frame();
    EXPECT_FALSE(openPanel<game::TaskDefailMediator>());
}

TEST_F(TaskWindowTest, AClaimedMainTasksRowShowsTheNextClaimableTaskNotTheClaimedOne) {
    auto window = openWindow();
    ASSERT_TRUE(window);
    auto recommend = recommendPage(*window);
    ASSERT_TRUE(recommend);
    // Both tasks are claimable and MAIN_BUILD is listed first, so its removal has to bring the
    // other task into row 0.
    hold(11, MAIN_BUILD, 3);
    hold(12, MAIN_MILITARY, 3);
    changed();
    auto first = listRow(*recommend->claimable()->list(), 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->type(), MAIN_BUILD);
    // The server drops the claimed task: the list refills, and its first row is the other task.
    game::TaskVo claimed;
    claimed.idTask = game::UInt64(11, 0);
    claimed.idConfigTask = MAIN_BUILD;
    claimed.nStatus = 4;
    game::CustomTaskDate::Stance().dellTask(claimed);
    changed();
    ASSERT_EQ(recommend->claimable()->list()->datas().size(), 1u);
    // The row is read again after the refill, and type, id and claim button are all checked: a row
    // that updated one of them alone would show one task and claim another.
    first = listRow(*recommend->claimable()->list(), 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->type(), MAIN_MILITARY) << "the claimed task's row stayed";
    EXPECT_EQ(first->taskId(), game::UInt64(12, 0));
    EXPECT_TRUE(first->greedButton()->visible());
}

TEST_F(TaskWindowTest, ACategorySubTabListsItsOpenMainTasks) {
    auto window = openWindow();
    ASSERT_TRUE(window);
    citypanel::PanelFinger finger(windows, alerts, [this] { frame(); });
    finger.settle();
    struct Case {
        const char* tab;
        std::vector<uint32_t> ids;
    };
    // This test holds no task of its own; the tabs list main tasks that are not completed, by
    // config id and in a fixed order. Two military tasks show that the order is kept.
    for (const Case& c : {Case{"task.milirary", {MAIN_MILITARY, MAIN_MILITARY2}},
                          Case{"task.build", {MAIN_BUILD}}, Case{"task.development", {MAIN_DEV}},
                          Case{"task.war", {MAIN_WAR}}, Case{"task.other", {MAIN_OTHER}}}) {
        SCOPED_TRACE(c.tab);
        ASSERT_TRUE(finger.press(c.tab));
        auto page = std::dynamic_pointer_cast<game::BaseTaskList>(mainPage(*window)->tabs()->selectedPage());
        ASSERT_TRUE(page);
        std::vector<uint32_t> shown;
        // any_cast throws when the list holds values of another type, so this also pins the rows'
        // data to 32-bit config ids.
        for (const auto& value : page->list()->datas()) shown.push_back(std::any_cast<uint32_t>(value));
        EXPECT_EQ(shown, c.ids);
        EXPECT_FALSE(page->emptyText()->visible());
    }
    // A category all completed says it has none.
    game::TaskCompleteData::getInstance().updataCompleteData(MAIN_WAR);
    changed();
    ASSERT_TRUE(finger.press("task.war"));
    auto war = std::dynamic_pointer_cast<game::BaseTaskList>(mainPage(*window)->tabs()->selectedPage());
    EXPECT_TRUE(war->emptyText()->visible());
}

TEST_F(TaskWindowTest, TheTutorialsClaimStepPointsAtAndPressesTheFirstClaimButton) {
    nettest::LoopbackGameConnection server;
    auto window = openWindow();
    ASSERT_TRUE(window);
    auto list = recommendPage(*window)->claimable();
    EXPECT_EQ(list->noobId(), "step_22");
    EXPECT_TRUE(list->isPanel());
    EXPECT_TRUE(list->startStep("")) << "with no rows too";
    // With no rows there is no button to press, and the step must pass quietly. The check comes at
    // the end: two steps have run and the server has one claim.
    list->doStep();
    hold(3, MAIN_WAR, 3);
    changed();
    list->doStep();
    EXPECT_EQ(taskActions(server, 1), std::vector<uint32_t>{2}) << "the empty list's step sent nothing";
}

TEST_F(TaskWindowTest, TheDetailShowsTheTasksPictureDescriptionAndRewardLines) {
    struct Case {
        uint32_t id;
        bool building;
        size_t lines;
        bool des;
    };
    // lines counts the reward lines. MAIN_DEV has two, the other main tasks here one, and the
    // alliance task none; des is false for the task without a description.
    for (const Case& c : {Case{MAIN_DEV, true, 2, true}, Case{MAIN_WAR, false, 1, true},
                          Case{MAIN_OTHER, false, 1, false}, Case{ALLI_A, false, 0, true}}) {
        SCOPED_TRACE(c.id);
        // The detail is created from a config id and added by event, without the task window, so
        // it needs no held task.
        auto detail = engine::Mediator::create<game::TaskDefailMediator>(c.id);
        engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                          std::static_pointer_cast<engine::Mediator>(detail));
        frame();
        const auto& page = detail->page();
        EXPECT_EQ(page->titleText()->text(), TypeTexts::dbName("taskName" + std::to_string(c.id)));
        // The picture is either the building or the icon, and the two must not show together.
        EXPECT_EQ(page->buildUnit()->visible(), c.building);
        EXPECT_EQ(page->TaskIcon()->visible(), !c.building);
        EXPECT_EQ(page->awardTitle()->text(), TypeTexts::word("task.taskaward"));
        ASSERT_EQ(page->awardLines().size(), c.lines);
        if (c.lines > 0) {
            EXPECT_EQ(page->awardLines()[0]->text(), TypeTexts::word("task.awarddes1") + ":  " +
                                                         std::to_string(store->task.get(c.id)->awardexp));
        }
        if (!c.des) {
            // A missing description is shown as 40 spaces, not as an empty text.
            EXPECT_EQ(page->taskdes()->text(), std::string(40, ' '));
        }
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
}

}  // namespace
}  // namespace tasktest
