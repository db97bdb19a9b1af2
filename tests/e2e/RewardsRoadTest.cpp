// The goals and rewards beside building and war, in the headless client
// against the sample world of the local test peer, pressed as a finger
// would: the start-up batch and the sign-in window opening by itself, the
// recommended main task claimed from the HUD's strip, a daily task started,
// sped up and claimed, free gold's alliance joined for its award, and chat
// lines pushed to the HUD's preview.
// Set SARNHOLT_TEST_SHOTS to a folder to keep the pictures.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "SampleWorldRoad.h"
#include "peer/PeerAlliance.h"
#include "peer/PeerInitialBatch.h"
#include "peer/PeerJoinAward.h"
#include "peer/PeerTasks.h"

namespace e2e {
namespace {

constexpr uint16_t SMALL_ACTION = 5008, DAY_LOGIN = 5014, TMP_DATA = 5007, TIME_QUEUE = 5082;
constexpr uint16_t TASK = testpeer::PeerTasks::TASK;
constexpr uint16_t ACTIVITY_TIME = 5013, ACTIVITY_RANK = 5218;
constexpr uint16_t ALLIANCE_LIST = 5107, ALLIANCE_MEMBER = 5101, FREE_GOLD = 5119, CHAT = 5130;
// The open alliance among the recommended ones, and the chat's alliance channel and history.
constexpr uint32_t WOLVES = testpeer::PeerAlliance::SAMPLE_WOLVES;
constexpr uint16_t ALLIANCE_CHANNEL = 2, ALLIANCE_HISTORY = 6;
// The sample's running activity, with two past runs.
constexpr uint32_t RUNNING_ACTIVITY = 1003;
// The activity window's second tab, named by its label.
constexpr const char* HISTORY_TAB = "activity.activityDefailSkin.des2";
constexpr uint16_t CLAIM = 2, START = 3;
// The tutorial's record, which the client asks for once the batch is out and the city laid out.
constexpr uint32_t TUTORIAL_RECORD = 10001;
// The sample's ready ten-minute daily task, and the bag's 15-minute speed-ups (stack 2).
constexpr uint64_t DAILY_TASK = 911, DROPPED_TASK = 913;
constexpr uint32_t SPEED_UP_STACK = 2;
// The sample player's login days: today's is the third of the cycle.
constexpr uint32_t LOGIN_DAYS = 3;
// The flag over the treasury (building type 14), by the state of the investment.
constexpr const char* TREASURY_FLAG = "cityFlag14:TreasuryIcon";

uint64_t idAt(const std::vector<uint8_t>& body, size_t at) {
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = v << 8 | (at + size_t(i) < body.size() ? body[at + size_t(i)] : 0);
    return v;
}

class RewardsRoadTest : public SampleWorldRoadTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SampleWorldRoadTest::SetUp());
        // Today's cycle reward waits to be claimed.
        world->economy.daily.totalDays = LOGIN_DAYS;
        world->economy.daily.signIns.insert(world->economy.daily.signIns.begin(), {1, 2, LOGIN_DAYS});
    }

    // Frames of `held` get their answers only once a frame of `first` has been answered, so that
    // the client reads the two replies in that order.
    void answerAfter(uint16_t first, uint16_t held,
                     const std::function<bool(const std::vector<uint8_t>&)>& which) {
        const testpeer::TestPeer::Handler firstAnswer = peer->handler(testpeer::Role::Game, first);
        const testpeer::TestPeer::Handler heldAnswer = peer->handler(testpeer::Role::Game, held);
        ASSERT_TRUE(firstAnswer && heldAnswer);
        peer->setHandler(
            testpeer::Role::Game, held,
            [this, heldAnswer, which](testpeer::PeerConnection& c, const testpeer::ReceivedFrame& f) {
                if (firstAnswered || !which(bodyOf(f)))
                    heldAnswer(c, f);
                else
                    parked.push_back(f);
            });
        peer->setHandler(
            testpeer::Role::Game, first,
            [this, firstAnswer, heldAnswer](testpeer::PeerConnection& c, const testpeer::ReceivedFrame& f) {
                firstAnswer(c, f);
                firstAnswered = true;
                for (const testpeer::ReceivedFrame& frame : parked) heldAnswer(c, frame);
                parked.clear();
            });
    }
    static bool tutorialRecord(const std::vector<uint8_t>& body) {
        return body.size() >= 8 && bodyAction(body) == 1 &&
               uint32_t(body[4] | body[5] << 8 | body[6] << 16 | uint32_t(body[7]) << 24) == TUTORIAL_RECORD;
    }

    void signInToCity() {
        ASSERT_NO_FATAL_FAILURE(SampleWorldRoadTest::signInToCity());
        ASSERT_TRUE(until([&] { return batchSent(0); })) << "the initial batch";
    }

    // The initial batch on a game connection: from the city's completion to the liveness query,
    // without the keep-alives between.
    std::vector<Request> batchOf(uint32_t connection) const {
        const std::vector<Request> requests = requestsAfterCitySelection(connection);
        auto first = std::find(requests.begin(), requests.end(), Request{5001, 2});
        auto last = std::find(first, requests.end(), Request{5028, 1});
        std::vector<Request> batch;
        if (last == requests.end()) return batch;
        std::copy_if(first, last + 1, std::back_inserter(batch), [](const Request& r) {
            return r != Request{5001, 1};
        });
        return batch;
    }

    // The tutorial record answered before the sign-in reply: no window opens by itself.
    void quietStart() {
        ASSERT_NO_FATAL_FAILURE(
            answerAfter(TMP_DATA, DAY_LOGIN, [](const std::vector<uint8_t>&) { return true; }));
        ASSERT_NO_FATAL_FAILURE(signInToCity());
    }

    const testpeer::PeerTasks::Task* task(uint64_t id) const {
        for (const auto& t : world->economy.tasks.tasks)
            if (t.id == id) return &t;
        return nullptr;
    }
    // The task requests of that action the client has sent, by task id (after the four parameters).
    std::vector<uint64_t> taskRequests(uint16_t action) const {
        std::vector<uint64_t> ids;
        for (const auto& body : bodies(TASK))
            if (bodyAction(body) == action) ids.push_back(idAt(body, 20));
        return ids;
    }

    bool firstAnswered = false;
    std::vector<testpeer::ReceivedFrame> parked;
};

TEST_F(RewardsRoadTest, TheBatchAsksForTheDaysRoundAndTheSignInWindowOpensByItselfOnce) {
    ASSERT_NO_FATAL_FAILURE(answerAfter(DAY_LOGIN, TMP_DATA, tutorialRecord));
    ASSERT_NO_FATAL_FAILURE(signInToCity());
    // The batch asks for the day's round, the sign-in query next to last and the liveness query
    // last (the keep-alive may come between).
    const std::vector<Request> requests = requestsAfterCitySelection(0);
    const auto signIn = std::find(requests.begin(), requests.end(), Request{DAY_LOGIN, 1});
    const auto liveness = std::find(requests.begin(), requests.end(), Request{5028, 1});
    ASSERT_NE(liveness, requests.end());
    ASSERT_LT(signIn, liveness);
    EXPECT_TRUE(std::all_of(signIn + 1, liveness, [](const Request& r) { return r == Request{5001, 1}; }));
    for (const Request& asked :
         std::vector<Request>{{5012, 1}, {5013, 3}, {5001, 102}, {5008, 10}, {5123, 1}})
        EXPECT_LT(std::find(requests.begin(), requests.end(), asked), signIn)
            << asked.first << " " << asked.second;
    for (const Request& asked : expectedBatch())
        EXPECT_LE(std::find(requests.begin(), requests.end(), asked), liveness)
            << asked.first << " " << asked.second;

    ASSERT_TRUE(shownSoon("dayLogin:claim")) << "the sign-in window opens by itself";
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    shot("sign-in-window");
    ASSERT_TRUE(pressWhenShown("dayLogin:claim"));
    ASSERT_TRUE(until([&] {
        const auto& entry = world->economy.daily.signIns.front();
        return entry.state == 3;
    })) << "today's reward claimed";
    const auto claims = bodies(DAY_LOGIN);
    ASSERT_FALSE(claims.empty());
    EXPECT_EQ(bodyAction(claims.back()), CLAIM);
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    shot("sign-in-claimed");
    ASSERT_TRUE(pressWhenShown("dayLogin:close"));
    ASSERT_TRUE(until([&] { return !command("find dayLogin:close"); })) << "the window stayed";
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(settle());
    EXPECT_FALSE(command("find dayLogin:close")) << "the window opens once a login";
    shot("sign-in-closed");

    const std::vector<Request> later = requestsAfterCitySelection(0);
    EXPECT_EQ(std::find(later.begin(), later.end(), Request{SMALL_ACTION, 13}), later.end())
        << "no 5008 action 13 at the start";
    ASSERT_NO_FATAL_FAILURE(endCleanly());
}

TEST_F(RewardsRoadTest, TheTutorialRecordBeforeTheSignInReplyOpensNoWindow) {
    ASSERT_NO_FATAL_FAILURE(quietStart());
    ASSERT_TRUE(until([&] { return firstAnswered && parked.empty() && !bodies(DAY_LOGIN).empty(); }));
    for (int i = 0; i < 30; ++i) ASSERT_TRUE(settle());
    EXPECT_FALSE(command("find dayLogin:claim")) << "the window opened by itself";
    shot("sign-in-not-opened");
    ASSERT_NO_FATAL_FAILURE(endCleanly());
}

TEST_F(RewardsRoadTest, TheStripClaimsTheMainTaskAndADailyTaskIsStartedSpedUpAndClaimed) {
    ASSERT_NO_FATAL_FAILURE(quietStart());
    // The HUD's strip claims the recommended main task.
    ASSERT_TRUE(pressWhenShown("questClaimButton")) << "the strip offers a claim";
    ASSERT_TRUE(until([&] { return !taskRequests(CLAIM).empty(); }));
    const uint64_t mainTask = taskRequests(CLAIM).front();
    EXPECT_TRUE(mainTask == 901 || mainTask == 902)
        << "one of the sample's claimable main tasks: " << mainTask;
    // The peer drops a task whose award is taken.
    ASSERT_TRUE(until([&] { return task(mainTask) == nullptr; })) << "the award taken";
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    shot("main-task-claimed");

    // The task window's daily tab: the ready task starts as a job on the peer's clock.
    ASSERT_TRUE(pressWhenShown("questTaskButton"));
    ASSERT_TRUE(pressWhenShown("task.daytask"));
    const std::string button = "taskButton:" + std::to_string(DAILY_TASK);
    ASSERT_TRUE(shownSoon(button)) << "the daily task's row";
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    shot("daily-tasks");
    ASSERT_TRUE(pressWhenShown(button));
    ASSERT_TRUE(until([&] { return taskRequests(START) == std::vector<uint64_t>{DAILY_TASK}; }));
    ASSERT_TRUE(until([&] { return world->buildings.findJob(testpeer::PeerTasks::TASK_JOB) != nullptr; }));
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    shot("daily-task-running");

    // Its speed-up: the speed-up items, a 15-minute one ends the ten-minute task.
    ASSERT_TRUE(pressWhenShown(button));
    const std::string item = "useItem:" + std::to_string(SPEED_UP_STACK);
    ASSERT_TRUE(shownSoon(item)) << "the speed-up items";
    for (int i = 0; i < 4 && !(boundsOf(item) && boundsOf(item)->y + boundsOf(item)->height < 620); ++i) {
        ASSERT_TRUE(command("drag 570 580 570 330 600"));
        ASSERT_TRUE(settle());
    }
    const size_t before = peer->frameCount(testpeer::Role::Game, TIME_QUEUE);
    ASSERT_TRUE(pressWhenShown(item));
    ASSERT_TRUE(until([&] { return peer->frameCount(testpeer::Role::Game, TIME_QUEUE) > before; }));
    EXPECT_EQ(bodyAction(bodies(TIME_QUEUE).back()), 3) << "a speed-up";
    ASSERT_TRUE(until([&] { return task(DAILY_TASK)->status == 3; })) << "the task complete";
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(settle());
    shot("daily-task-complete");

    // Claimed from its row, back in the task window.
    for (int i = 0; i < 4 && !shownSoon(button); ++i) {
        ASSERT_TRUE(command("tap 40 48"));
        for (int f = 0; f < 3; ++f) ASSERT_TRUE(settle());
    }
    ASSERT_TRUE(pressWhenShown(button));
    ASSERT_TRUE(until([&] { return task(DAILY_TASK) == nullptr; })) << "the daily award taken";
    EXPECT_EQ(taskRequests(CLAIM), (std::vector<uint64_t>{mainTask, DAILY_TASK}));
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    shot("daily-task-claimed");
    ASSERT_NO_FATAL_FAILURE(endCleanly());
}

TEST_F(RewardsRoadTest, TheActivityButtonLeadsToARunningActivitysDetailAndItsHistoryChain) {
    ASSERT_NO_FATAL_FAILURE(quietStart());
    const size_t schemes = peer->frameCount(testpeer::Role::Game, ACTIVITY_TIME);
    ASSERT_TRUE(pressWhenShown("activityButton"));
    ASSERT_TRUE(pressWhenShown("activityItem" + std::to_string(RUNNING_ACTIVITY)))
        << "the running activity's row";
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    shot("activity-pressed");
    // Its detail is asked for as the window opens.
    ASSERT_TRUE(until([&] { return peer->frameCount(testpeer::Role::Game, ACTIVITY_TIME) > schemes; },
                      std::chrono::seconds(20)));
    ASSERT_TRUE(shownSoon(HISTORY_TAB)) << "the window's history tab";
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    shot("activity-detail");

    // The history tab walks back through the past runs, newest first, and shows their winners.
    const size_t before = peer->frameCount(testpeer::Role::Game, ACTIVITY_RANK);
    ASSERT_TRUE(pressWhenShown(HISTORY_TAB));
    ASSERT_TRUE(shownSoon("historyWinner1")) << "a past run's winner";
    const auto asked = bodies(ACTIVITY_RANK);
    ASSERT_GE(asked.size(), before + 2) << "the chain asks for the run before the newest";
    EXPECT_LE(asked.size(), before + 3) << "the chain ends by its third request";
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    shot("activity-history");
    ASSERT_NO_FATAL_FAILURE(endCleanly());
}

TEST_F(RewardsRoadTest, WorldLinesPushedByThePeerShowInTheHudsChatPreview) {
    ASSERT_NO_FATAL_FAILURE(quietStart());
    ASSERT_TRUE(shownSoon("chatPreviewWorld"));
    const auto preview = boundsOf("chatPreviewWorld");
    ASSERT_TRUE(preview);
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    const rt::PixelData before = shot("chat-preview-empty");
    world->chat.push(
        1, 0, {.sender = 77, .name = "Ostmark", .initials = "", .text = "Wer hilft beim Aufbau?", .time = 0});
    const rt::PixelData after = [&] {
        rt::PixelData picture;
        for (int i = 0; i < 30 && !differsWithin(before, picture = shot("chat-preview-world"), *preview); ++i)
            EXPECT_TRUE(settle());
        return picture;
    }();
    EXPECT_TRUE(differsWithin(before, after, *preview)) << "the line shows in the preview";
    ASSERT_NO_FATAL_FAILURE(endCleanly());
}

TEST_F(RewardsRoadTest, FreeGoldsAllianceJoinedBringsTheAwardAllianceChatAndItsHistoryOnReconnection) {
    ASSERT_NO_FATAL_FAILURE(quietStart());
    // Free gold without an alliance: the recommended alliances, ten of them.
    const size_t lists = peer->frameCount(testpeer::Role::Game, ALLIANCE_LIST);
    ASSERT_TRUE(pressWhenShown("freeCashButton"));
    ASSERT_TRUE(until([&] { return peer->frameCount(testpeer::Role::Game, ALLIANCE_LIST) == lists + 1; }));
    EXPECT_EQ(bodyWord(bodies(ALLIANCE_LIST).back(), 0), 10u);
    const std::string join = "alliance:join" + std::to_string(WOLVES);
    ASSERT_TRUE(shownSoon(join)) << "the recommended alliances";
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    shot("free-gold-alliances");

    // The open alliance joined: the server admits the player, then gives the award and mark 1's bit 0.
    ASSERT_TRUE(command("press " + join));
    ASSERT_TRUE(until([&] { return !bodies(ALLIANCE_MEMBER).empty(); }));
    EXPECT_EQ(bodyAction(bodies(ALLIANCE_MEMBER).front()), 1u);
    EXPECT_EQ(bodyWord(bodies(ALLIANCE_MEMBER).front(), 4), WOLVES);
    ASSERT_TRUE(until([&] { return testpeer::joinAwardGiven(world->economy.smallItems); }));
    ASSERT_TRUE(shownSoon("freeMoneyComplete:sure")) << "the award's dialog";
    EXPECT_FALSE(command("find " + join)) << "the list closed";
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    shot("free-gold-award");
    ASSERT_TRUE(command("press freeMoneyComplete:sure"));
    ASSERT_TRUE(until([&] { return !command("find freeMoneyComplete:sure"); }));

    // An alliance line pushed by the server shows in the HUD's alliance preview.
    ASSERT_TRUE(shownSoon("chatPreviewAlliance"));
    const auto preview = boundsOf("chatPreviewAlliance");
    ASSERT_TRUE(preview);
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    const rt::PixelData before = shot("alliance-preview-empty");
    world->chat.push(ALLIANCE_CHANNEL, WOLVES,
                     {.sender = 78, .name = "Brand", .initials = "WLF", .text = "Willkommen!", .time = 0});
    ASSERT_TRUE(until([&] {
        return differsWithin(before, shot("alliance-preview-line"), *preview) || !settle();
    })) << "the alliance line in the preview";

    // The button now offers the goals: it asks for them.
    const size_t goals = bodies(FREE_GOLD).size();
    ASSERT_TRUE(pressWhenShown("freeCashButton"));
    ASSERT_TRUE(until([&] { return bodies(FREE_GOLD).size() == goals + 1; })) << "the goals asked";
    EXPECT_EQ(bodyAction(bodies(FREE_GOLD).back()), 1u);
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    shot("free-gold-goals");

    // After a reconnection the batch asks the alliance's chat history again, now that there is one.
    auto allianceHistory = [&](uint32_t connection) {
        const std::vector<Request> requests = requestsAfterCitySelection(connection);
        return std::count(requests.begin(), requests.end(), Request{CHAT, ALLIANCE_HISTORY});
    };
    EXPECT_EQ(allianceHistory(0), 0) << "no alliance at the first sign-in";
    peer->latest(testpeer::Role::Game)->close();
    ASSERT_TRUE(until([&] { return batchSent(1); })) << "no second city after the reconnection";
    ASSERT_TRUE(until([&] { return allianceHistory(1) == 1; })) << "the alliance history asked again";
    ASSERT_NO_FATAL_FAILURE(endCleanly());
}

TEST_F(RewardsRoadTest, AClosedGameConnectionReconnectsAsksTheBatchAgainAndListsNoDroppedTask) {
    ASSERT_NO_FATAL_FAILURE(quietStart());
    ASSERT_TRUE(pressWhenShown("questTaskButton"));
    ASSERT_TRUE(pressWhenShown("task.daytask"));
    const std::string running = "taskButton:" + std::to_string(DAILY_TASK);
    const std::string dropped = "taskButton:" + std::to_string(DROPPED_TASK);
    ASSERT_TRUE(shownSoon(dropped));
    ASSERT_TRUE(pressWhenShown(running));
    ASSERT_TRUE(until([&] { return world->buildings.findJob(testpeer::PeerTasks::TASK_JOB) != nullptr; }));

    // While the connection is down the server renews its day: one ready task is gone.
    peer->latest(testpeer::Role::Game)->close();
    auto& tasks = world->economy.tasks.tasks;
    tasks.erase(std::find_if(tasks.begin(), tasks.end(), [](const auto& t) { return t.id == DROPPED_TASK; }));
    ASSERT_TRUE(until([&] { return batchSent(1); })) << "no second city after the reconnection";
    // The same batch again, the technologies too: the sample account has studied none, so the client
    // holds none to keep.
    EXPECT_EQ(batchOf(1), batchOf(0));
    // This time the sign-in reply comes first: today's reward, unclaimed, opens the window over the
    // task window, which stayed.
    ASSERT_TRUE(shownSoon("dayLogin:close"));
    shot("reconnected");
    ASSERT_TRUE(pressWhenShown("dayLogin:close"));
    ASSERT_TRUE(until([&] { return !command("find dayLogin:close"); }));

    // The task window's list of the new connection: the running task still runs, the dropped one is gone.
    ASSERT_TRUE(pressWhenShown("task.recommdTask"));
    ASSERT_TRUE(pressWhenShown("task.daytask"));
    ASSERT_TRUE(shownSoon(running)) << "the running task";
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    EXPECT_FALSE(command("find " + dropped)) << "a task the server no longer lists";
    shot("tasks-after-reconnection");
    ASSERT_NO_FATAL_FAILURE(endCleanly());
}

TEST_F(RewardsRoadTest,
       AfterALogoutTheSecondAccountKeepsNothingOfTheFirstsTasksSignInActivityInvestmentOrChat) {
    // The first account's treasury holds a running investment.
    const int32_t now = int32_t(peer->options().serverTimeMs / 1000);
    world->economy.city.investment = {.plan = 1, .expiry = now + 3600, .payout = 11000, .amount = 10000};
    ASSERT_NO_FATAL_FAILURE(answerAfter(DAY_LOGIN, TMP_DATA, tutorialRecord));
    ASSERT_NO_FATAL_FAILURE(signInToCity());
    ASSERT_TRUE(pressWhenShown("dayLogin:claim")) << "the first account's window";
    ASSERT_TRUE(until([&] { return world->economy.daily.signIns.front().state == 3; }));
    ASSERT_TRUE(pressWhenShown("dayLogin:close"));
    ASSERT_TRUE(until([&] { return !command("find dayLogin:close"); }));
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    const auto preview = boundsOf("chatPreviewWorld");
    ASSERT_TRUE(preview);
    const rt::PixelData empty = shot("switch-empty-preview");
    world->chat.push(1, 0,
                     {.sender = 77, .name = "Ostmark", .initials = "", .text = "Wer hilft?", .time = 0});
    ASSERT_TRUE(
        until([&] { return differsWithin(empty, shot("switch-first-line"), *preview) || !settle(); }));
    EXPECT_TRUE(shownSoon(std::string(TREASURY_FLAG) + "1")) << "the first account's investment";
    ASSERT_TRUE(pressWhenShown("activityButton"));
    ASSERT_TRUE(shownSoon("activityItem" + std::to_string(RUNNING_ACTIVITY)))
        << "the first account's activity";
    ASSERT_TRUE(command("press btn_back"));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(settle());
    ASSERT_TRUE(pressWhenShown("questTaskButton"));
    ASSERT_TRUE(pressWhenShown("task.daytask"));
    ASSERT_TRUE(shownSoon("taskButton:" + std::to_string(DAILY_TASK))) << "the first account's tasks";

    const size_t logout = client->lines().size();
    ASSERT_TRUE(command("publisher-logout"));
    ASSERT_TRUE(awaitLine("the login screen is shown", logout));

    // The second account: another city past the tutorial, no tasks, no chat lines, and its own
    // claimable day, the fifth of its cycle.
    testpeer::PeerAccount second = peer->options().account;
    second.userName = "second";
    second.playerId = 2;
    second.cities.front().cityId += 1000;
    second.cities.front().heroName = "Zweiter";
    peer->options().account = second;
    testpeer::PeerInitialBatch::answerSampleAccount(*playerState, peer->options());
    world->economy.tasks.tasks.clear();
    world->chat.lines.clear();
    world->economy.activities.schedules.clear();
    world->economy.city.investment.reset();
    world->economy.daily.totalDays = 5;
    world->economy.daily.signIns = {{1, 2, 5}};
    const size_t again = client->lines().size();
    ASSERT_TRUE(command("press startButton"));
    ASSERT_TRUE(awaitLine("the game layer is shown", again));
    ASSERT_TRUE(shownSoon("dayLogin:claim")) << "the second account's own window";
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    shot("switch-second-sign-in");
    ASSERT_TRUE(pressWhenShown("dayLogin:claim"));
    ASSERT_TRUE(until([&] { return world->economy.daily.signIns.front().state == 3; }))
        << "the claim follows the second account's reply";
    ASSERT_TRUE(pressWhenShown("dayLogin:close"));
    ASSERT_TRUE(until([&] { return !command("find dayLogin:close"); }));
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(settle());

    EXPECT_FALSE(differsWithin(empty, shot("switch-second-preview"), *preview))
        << "the first's chat line stayed";
    EXPECT_FALSE(command("find questClaimButton")) << "the first's main tasks stayed";
    EXPECT_TRUE(shownSoon(std::string(TREASURY_FLAG) + "0")) << "the second's idle treasury";
    EXPECT_FALSE(command(std::string("find ") + TREASURY_FLAG + "1")) << "the first's investment stayed";
    EXPECT_FALSE(command("find activityItem" + std::to_string(RUNNING_ACTIVITY)))
        << "the first's activity stayed";
    if (command("find activityButton")) {
        ASSERT_TRUE(pressWhenShown("activityButton"));
        for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
        EXPECT_FALSE(command("find activityItem" + std::to_string(RUNNING_ACTIVITY)))
            << "the first's activity in the second's list";
        ASSERT_TRUE(command("press btn_back"));
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(settle());
    }
    ASSERT_TRUE(pressWhenShown("questTaskButton"));
    ASSERT_TRUE(pressWhenShown("task.daytask"));
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    for (uint64_t id : {DAILY_TASK, DROPPED_TASK})
        EXPECT_FALSE(command("find taskButton:" + std::to_string(id))) << "the first account's task " << id;
    shot("switch-second-tasks");
    ASSERT_NO_FATAL_FAILURE(endCleanly());
}

}  // namespace
}  // namespace e2e
