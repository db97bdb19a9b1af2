// The whole client's road in one process against the local test peer's
// sample world, pressed by control names as a finger would, at the window
// sizes a player meets: sign in with the batch; the city hall upgraded and
// sped up; a gathering march sent to the farm, followed and recalled; a hero
// skill learnt; a speed-up bought and used; the main task and a daily task
// claimed; free gold's alliance joined and its member list; an alliance line
// echoed in the HUD's preview and a private line to a friend; a battle
// report read and a player's mail answered; the own information page and a
// ranking; the music switched off and on; logout. Each step checks the
// frames it sent as the peer recorded them, and takes a picture (kept when
// SARNHOLT_TEST_SHOTS names a folder).

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "MapRequests.h"
#include "SampleWorldRoad.h"
#include "Screen.h"
#include "peer/PeerJoinAward.h"
#include "peer/PeerMap.h"
#include "peer/PeerTasks.h"

namespace e2e {
namespace {

using testpeer::PeerMap;
using testpeer::Role;

// Protocol numbers: sent(), since() and nextOf() count and pick the peer's recorded frames by
// them. A body starts with its own action number, so one protocol can carry several requests, as
// TASK does with TASK_CLAIM and TASK_START.
constexpr uint16_t BUILD = 5081, TIME_QUEUE = 5082, SKILL_OPERATE = 5097, SHOP_INFO = 5029, ITEM_INFO = 5031;
constexpr uint16_t TASK = 5012, ALLIANCE_LIST = 5107, ALLIANCE_MEMBER = 5101, MEMBER_LIST = 5110;
constexpr uint16_t CHAT = 5130, MAIL_RW = 5128, USER_SEARCH = 5084, USER_PROFILE = 5114, RANKING = 5124;
// The sample city hall (building 1001 at level 3 on slot 1) and the bag's hour speed-up.
constexpr uint64_t CITY_HALL = 1001;
// A control name, not a frame. Its third field is the duration in seconds: 3600 here, where the
// shop's five-minute goods have 300 in the same place.
constexpr const char* HOUR_SPEED_UP = "useItem:1001&400001&3600&0&1";
// The march: one cell from home to the free farm, with the first free general.
constexpr uint32_t KINGDOM = 1, HOME_X = 80, HOME_Y = 350, FARM_X = 81, FARM_Y = 351, GATHER = 3;
// FIRST_MARCH is the id the road expects for its march. It goes into the control name
// marchArmy9000, looks the march up in the peer's map and is compared with the recall's frame.
constexpr uint64_t FIRST_MARCH = 9000, GENERAL = 501;
// The general picker names its controls by type, generalChoice101, while the march operations
// carry the general's id, 501, so the road needs both numbers.
constexpr uint32_t GENERAL_TYPE = 101;
constexpr uint32_t SKILL = 3005;
// The gold shop's five-minute speed-up.
constexpr uint32_t SPEED_UP = 400001, SPEED_UP_SECONDS = 300;
// The ready daily task and the bag's 15-minute speed-ups (stack 2).
constexpr uint64_t DAILY_TASK = 911;
// Actions of a TASK frame. The task's id stands at byte 20 of the body in both.
constexpr uint16_t TASK_CLAIM = 2, TASK_START = 3;
constexpr uint32_t WOLVES = testpeer::PeerAlliance::SAMPLE_WOLVES;
constexpr uint16_t ALLIANCE_CHANNEL = 2, PRIVATE_CHANNEL = 4;
// Ann: a friend, and the sender of the box's first player mail. The box's battle report.
constexpr uint32_t ANN = 70001;
// The report's id serves twice: as the row to press, mailRow5, and as the word at byte 4 of the
// read request.
constexpr uint32_t BATTLE_REPORT = 5;
constexpr uint16_t MAIL_READ = 1, MAIL_SEND = 2;

// Reads eight bytes from `at`, lowest byte first, by going from the last byte down and shifting.
// The bytes 143, 3 and six zeros give 3 * 256 + 143 = 911. Bytes beyond the body's end count as
// zero, so a short or empty body gives a wrong number for the caller's check to report instead of
// a read out of range.
uint64_t idAt(const std::vector<uint8_t>& body, size_t at) {
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = v << 8 | (at + size_t(i) < body.size() ? body[at + size_t(i)] : 0);
    return v;
}

// One process and one peer world serve the whole road, so the steps are not independent: each
// finds what the earlier ones left behind. The helpers follow one pattern: note how many frames of
// a protocol were sent, press a control, then wait for the next frame and compare its bytes. A
// helper with ASSERT inside stops only itself, so its callers wrap it in ASSERT_NO_FATAL_FAILURE.
class WholeClientRoadTest : public SampleWorldRoadTest, public ::testing::WithParamInterface<Screen> {
protected:
    // The base set-up has to come first, since the lines after it use the peer and the world. The
    // client is not started here but in signInWithTheBatch, so these settings are in place before
    // it connects.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SampleWorldRoadTest::SetUp());
        world->giveEveryReport(uint32_t(peer->options().serverTimeMs / 1000));
        // The farm keeps the march until it is called back.
        world->map.gatherSeconds = 3600;
        // A job past the free time, for the speed-up rows: the hall's configured 2 minutes finish free.
        world->buildings.secondsPerLevel = 300;
    }

    const Screen& screen() const { return GetParam(); }
    // In stage units, the same that boundsOf() gives and the drags take. A picture's pixels are
    // these times screen().scale.
    double middleX() const { return screen().stageWidth() / 2; }
    double middleY() const { return screen().stageHeight() / 2; }
    // A picture of the step, named for the road's order and the window.
    void step(const std::string& name) {
        // Five settled rounds let the view come to rest before the picture. The counter is raised
        // before it is used, so the first picture is whole-01-login with the window's name, and
        // the numbers follow the order of the calls.
        for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
        shot(fmt::format("whole-{:02}-{}-{}", ++_steps, name, screen().name));
    }
    // The frames of that protocol sent since `from` of them had been.
    std::vector<std::vector<uint8_t>> since(uint16_t protocol, size_t from) const {
        // `from` is held to the number of frames there are, so a count beyond the end gives an
        // empty list. With three frames sent and `from` 2, only the third is returned.
        auto all = bodies(protocol);
        return {all.begin() + std::ptrdiff_t(std::min(from, all.size())), all.end()};
    }
    // Waits for the next frame of that protocol and gives its body.
    std::vector<uint8_t> nextOf(uint16_t protocol, size_t from) {
        // The caller must take `from` before the press that causes the frame; taken afterwards, it
        // could already include that frame and the wait would run out. EXPECT is used because
        // ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(until([&] { return sent(protocol) > from; }, std::chrono::seconds(60)))
            << "no " << protocol << " was sent";
        // The first frame after `from` is the answer even if more have followed. After a timeout
        // the body is empty, and the caller's comparison fails as well.
        const auto out = since(protocol, from);
        return out.empty() ? std::vector<uint8_t>{} : out.front();
    }
    // The whole rectangle has to lie on the stage; touching an edge still counts as inside.
    bool onStage(const Bounds& b) const {
        return b.x >= 0 && b.y >= 0 && b.x + b.width <= screen().stageWidth() &&
               b.y + b.height <= screen().stageHeight();
    }
    // Drags the city or the map by the object's distance from the stage's middle until a finger
    // reaches it, the finger going over the middle so that both ends lie on the view.
    void bringIntoReach(const std::string& name) {
        // Bounds are read afresh each round, because every drag moves the object. At most five
        // drags are made.
        for (int i = 0; i < 5; ++i) {
            const auto at = boundsOf(name);
            ASSERT_TRUE(at) << name << " is not drawn";
            const double dx = middleX() - (at->x + at->width / 2), dy = middleY() - (at->y + at->height / 2);
            // Being pressable is not enough to stop: the object's centre must also lie within 60
            // percent of the way from the middle to each edge. On a stage 1136 wide the middle is
            // 568, so the centre may be less than 340.8 away from it.
            if (onStage(*at) && pressable(name).value_or(false) && std::abs(dx) < middleX() * 0.6 &&
                std::abs(dy) < middleY() * 0.6)
                return;
            // The drag is as long as the object's distance and is centred on the middle. With the
            // middle at 568 and the object's centre at 1000, dx is -432: the finger goes from 784
            // to 352 and the object should come to 568. Starting at the object itself could put
            // the finger at the edge or off the stage.
            const double x = middleX() - dx / 2, y = middleY() - dy / 2;
            ASSERT_TRUE(command(fmt::format("drag {} {} {} {} 600", x, y, x + dx, y + dy)));
            for (int f = 0; f < 3; ++f) ASSERT_TRUE(settle());
        }
        // After the last drag only a press has to be possible; the object need not have reached
        // the central band.
        ASSERT_TRUE(pressable(name).value_or(false)) << name << " stays out of reach";
    }
    // Back, window by window, by a dialog's close button or a panel's back button, until neither is
    // left and the HUD's bottom bar takes a finger.
    void backToTheHud() {
        // One window at most is closed per round, and the HUD is recognised only at a round's
        // start. So seven closings can still succeed, while an eighth runs into the failure below.
        for (int i = 0; i < 8; ++i) {
            for (int f = 0; f < 3; ++f) ASSERT_TRUE(settle());
            // The order matters: a close button is tried before a back button, and the HUD's own
            // bar is asked only when neither takes a press. A missing answer from pressable()
            // counts as no. When nothing matches, a tap at a fixed place near the top left is
            // tried.
            if (pressable("closeButton").value_or(false))
                ASSERT_TRUE(command("press closeButton"));
            else if (pressable("btn_back").value_or(false))
                ASSERT_TRUE(command("press btn_back"));
            else if (pressable("button_Backpack").value_or(false) && pressable("button_More").value_or(false))
                return;
            else
                ASSERT_TRUE(command("tap 40 48"));
        }
        // The picture is taken before the failure is raised, so it shows the window in which the
        // road got stuck.
        shot(fmt::format("whole-stuck-{}", screen().name));
        FAIL() << "no way back to the HUD";
    }
    // Pushes a list up, a finger's drag at the stage's middle, until the control lies whole above
    // the bottom band and takes a press.
    void dragUpUntilReachable(const std::string& name) {
        // The list is only ever pushed up, so this finds controls at or below the visible part,
        // not ones already scrolled off the top.
        ASSERT_TRUE(shownSoon(name)) << name;
        const double bottom = screen().stageHeight();
        for (int i = 0; i < 5; ++i) {
            const auto at = boundsOf(name);
            if (at && at->y + at->height < bottom - 20 && pressable(name).value_or(false)) return;
            // The finger starts 60 above the bottom and travels a third of the stage's height, but
            // no more than 250. At a height of 640 it goes from 580 to about 367; at 768 the third
            // would be 256, so 250 is used.
            ASSERT_TRUE(command(fmt::format("drag {} {} {} {} 600", middleX(), bottom - 60, middleX(),
                                            bottom - 60 - std::min(250.0, bottom / 3))));
            for (int f = 0; f < 3; ++f) ASSERT_TRUE(settle());
        }
    }
    // Picks the march operations of one action out of all the peer has recorded. The road uses 1
    // for a start, 2 for a recall and 6 for a travel time query. The list is built anew on each
    // call, so it can be polled inside until().
    std::vector<MarchOperation> operations(uint16_t action) const {
        std::vector<MarchOperation> out;
        for (const auto& o : marchOperations(*peer))
            if (o.action == action) out.push_back(o);
        return out;
    }
    // The texts of the lines sent on a chat channel, in order: after 78 bytes of fixed fields, a
    // u16 length and the text.
    std::vector<std::string> chatLines(uint16_t channel) const {
        // The result covers the whole run, not just the lines since the last call. The callers
        // compare it with a list of exactly one line, so a second line on the same channel, sent
        // anywhere on the road, would fail them.
        std::vector<std::string> out;
        for (const auto& body : bodies(CHAT)) {
            // A body under 80 bytes has no complete length field and is passed over.
            if (bodyAction(body) != channel || body.size() < 80) continue;
            const size_t length = size_t(body[78] | body[79] << 8);
            // The length is held to the bytes that really follow. Closing zeros are then cut, so a
            // length of 16 with a zero at the end and a length of 15 without one both give "Wolves
            // assemble".
            std::string text(body.begin() + 80, body.begin() + 80 + std::min(length, body.size() - 80));
            while (!text.empty() && text.back() == '\0') text.pop_back();
            out.push_back(text);
        }
        return out;
    }
    // The chat panel, settled on the tab it opens with.
    void openChat() {
        ASSERT_TRUE(pressWhenShown("button_chat"));
        ASSERT_TRUE(shownSoon("chatInput"));
        for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    }
    // The type command names no control, so the input has to be pressed first to receive the text.
    void typeLine(const std::string& input, const std::string& text) {
        ASSERT_TRUE(pressWhenShown(input));
        ASSERT_TRUE(command("type " + text));
    }

    // The steps are declared in the order the test runs them, and each begins where the one before
    // ends. That is mostly the HUD, but seeTheOwnPageAndARanking ends on the page that
    // switchTheMusicOffAndOn presses at once. The alliance also has to be joined before a line can
    // go to its channel.
    void signInWithTheBatch();
    void upgradeAndSpeedUpTheCityHall();
    void marchToTheFarmAndRecall();
    void learnASkill();
    void buyAndUseASpeedUp();
    void claimTheMainAndADailyTask();
    void joinAnAllianceForFreeGoldAndSeeItsHub();
    void echoAnAllianceLineOnTheHud();
    void sendAPrivateLine();
    void readABattleReportAndAnswerAMail();
    void seeTheOwnPageAndARanking();
    void switchTheMusicOffAndOn();
    void logOut();
    // Logout, no fault on either side, and a clean quit.
    void finish();

private:
    int _steps = 0;
};

void WholeClientRoadTest::signInWithTheBatch() {
    // This takes the window's size in pixels, unlike the stage units used for presses and drags.
    startClient(screen().width, screen().height);
    ASSERT_TRUE(awaitLine("the login screen is shown"));
    EXPECT_TRUE(peer->frames().empty()) << "frames before the login screen";
    ASSERT_NO_FATAL_FAILURE(step("login"));
    ASSERT_TRUE(command("press startButton"));
    // The argument is a game connection's index, and 0 is the first one this client opens.
    ASSERT_TRUE(until([&] { return batchSent(0); })) << "the initial batch did not go out";
    const auto requests = requestsAfterCitySelection(0);
    const auto batch = sampleWorldBatch();
    // Requests ahead of the batch are skipped by looking for its first entry, and those after it
    // are ignored. The end is held to what was really sent, so a missing or cut batch gives a
    // shorter list and a readable mismatch, not a read past the end.
    const auto first = std::find(requests.begin(), requests.end(), batch.front());
    const auto last = first + std::min(requests.end() - first, std::ptrdiff_t(batch.size()));
    EXPECT_EQ(std::vector<Request>(first, last), batch) << "the sample city's batch, in its order";
    ASSERT_TRUE(awaitLine("the game layer is shown"));
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(settle());
    // A find that fails means the control is gone, so the wait is for a refusal. Each refused look
    // may leave an error line in the client's log, which is why finish() lets the control input's
    // errors pass.
    ASSERT_TRUE(until([&] { return !command("find sceneCurtain"); })) << "the curtain stayed";
    ASSERT_NO_FATAL_FAILURE(step("city"));
}

void WholeClientRoadTest::upgradeAndSpeedUpTheCityHall() {
    ASSERT_NO_FATAL_FAILURE(bringIntoReach("citySlot1"));
    ASSERT_TRUE(command("press citySlot1"));
    // A city hall of level 3 shows its rename guide the first time on a device: tapped away.
    ASSERT_TRUE(awaitLine("the tutorial dialog is open")) << "the rename guide";
    ASSERT_TRUE(command("press noobView"));
    ASSERT_TRUE(pressWhenShown("buildingRightButton")) << "the building panel";
    ASSERT_NO_FATAL_FAILURE(step("city-hall-upgrade-panel"));
    // Two different buttons share the name buildingRightButton: the first press opened the upgrade
    // panel, the second orders the upgrade. The count is taken between them, so only the order's
    // frame is looked at.
    const size_t builds = sent(BUILD);
    ASSERT_TRUE(pressWhenShown("buildingRightButton")) << "the upgrade panel's upgrade button";
    // The target level is sent, not the present one: the hall stands at 3, so the frame asks for
    // 4.
    EXPECT_EQ(nextOf(BUILD, builds), Words().u16(3).u16(0).u64(CITY_HALL).u64(0).u32(4).u32(0).u32(0).bytes)
        << "building 1001 to level 4";
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    ASSERT_NO_FATAL_FAILURE(step("city-hall-upgrading"));
    const size_t speedUps = sent(TIME_QUEUE);
    ASSERT_TRUE(pressWhenShown("queueStripButton")) << "no job on the queue strip";
    ASSERT_TRUE(pressWhenShown(HOUR_SPEED_UP)) << "the item panel's hour speed-up";
    const auto speedUp = nextOf(TIME_QUEUE, speedUps);
    EXPECT_EQ(bodyAction(speedUp), 3) << "a speed-up by an item";
    // This asks the peer's world, not the client's view. The upgrade has to be finished there,
    // with level and status both right, before the client's award window is looked for.
    ASSERT_TRUE(served([&] {
        for (const auto& building : world->buildings.buildings())
            if (building.id == CITY_HALL) return building.level == 4 && building.status == 0;
        return false;
    })) << "the city hall did not reach level 4";
    // The new level's awards: taken.
    ASSERT_TRUE(shownSoon("centralCityUpLev:claim")) << "the city hall's level-up awards";
    ASSERT_NO_FATAL_FAILURE(step("city-hall-level-up-awards"));
    ASSERT_TRUE(command("press centralCityUpLev:claim"));
    ASSERT_NO_FATAL_FAILURE(backToTheHud());
    ASSERT_NO_FATAL_FAILURE(step("city-hall-level-4"));
}

void WholeClientRoadTest::marchToTheFarmAndRecall() {
    // The map's controls are named by the map object's id, so the names are built from the same
    // ids the peer's map uses.
    const std::string home =
        "mapObject" + std::to_string(PeerMap::cityObject(peer->options().account.cities.front()));
    const std::string farm = "mapObject" + std::to_string(PeerMap::SAMPLE_FARM);
    const size_t before = mapQueries(*peer).size();
    ASSERT_TRUE(pressWhenShown("button_country"));
    ASSERT_TRUE(shownSoon(home)) << "the home city on the map";
    // Entering the map causes two queries. Both have to be there before they are read by index
    // below.
    ASSERT_TRUE(until([&] { return mapQueries(*peer).size() >= before + 2; }));
    const auto queries = mapQueries(*peer);
    // Rounded up, so a tile that is only partly visible counts. A stage of 1136 by 640 with tiles
    // of 256 by 128 gives 4.44, so 5 across, and exactly 5 down.
    const auto cells = [](double units, int tile) { return uint32_t(std::ceil(units / tile)); };
    EXPECT_EQ(queries[before].body,
              mapQueryBody(1, cells(screen().stageWidth(), 256), cells(screen().stageHeight(), 128), 0))
        << "the enter request";
    EXPECT_EQ(queries[before + 1].body, mapQueryBody(3, HOME_X, HOME_Y, KINGDOM)) << "the area query";
    ASSERT_TRUE(shownSoon(farm)) << "the farm was not drawn";
    ASSERT_TRUE(until([&] { return !command("find sceneCurtain"); })) << "the curtain stayed";
    ASSERT_NO_FATAL_FAILURE(bringIntoReach(farm));
    ASSERT_NO_FATAL_FAILURE(step("map"));

    ASSERT_TRUE(command("press " + farm));
    // Only the latest query is compared, so others sent while the map was dragged do not matter.
    // The test for an empty list guards back().
    ASSERT_TRUE(until([&] {
        const auto q = mapQueries(*peer);
        return !q.empty() && q.back().body == mapQueryBody(4, 0, 0, 0, PeerMap::SAMPLE_FARM);
    })) << "no detail query for the farm";
    ASSERT_TRUE(pressWhenShown("map.country.resourceNullRender.occupy")) << "the free farm's pop-up";
    // Counted before the panel opens, since choosing the troops already sends one time query. The
    // general's query must be at least the second: if `asked` is 0, the troops make it 1 and the
    // wait further down needs more than 1.
    const size_t asked = operations(6).size();
    ASSERT_TRUE(pressWhenShown("sendTroopsMax")) << "the send-troops panel did not open";
    ASSERT_TRUE(until([&] { return operations(6).size() > asked; })) << "no time query for the troops";
    ASSERT_TRUE(pressWhenShown("generalSlot"));
    ASSERT_TRUE(pressWhenShown("generalChoice" + std::to_string(GENERAL_TYPE))) << "the general picker";
    ASSERT_TRUE(until([&] {
        const auto q = operations(6);
        return q.size() > asked + 1 && q.back().general == GENERAL;
    })) << "no time query with the general";
    ASSERT_NO_FATAL_FAILURE(step("send-troops"));
    ASSERT_TRUE(pressable("sendTroopsGo").value_or(false)) << "the start button is out of reach";
    ASSERT_TRUE(command("press sendTroopsGo"));
    ASSERT_TRUE(until([&] { return !operations(1).empty(); })) << "the march did not start";
    // Copied, because operations() returns a temporary list.
    const MarchOperation start = operations(1).back();
    EXPECT_EQ(start.marchType, GATHER);
    EXPECT_EQ(start.x, FARM_X);
    EXPECT_EQ(start.y, FARM_Y);
    EXPECT_EQ(start.general, GENERAL);
    EXPECT_FALSE(start.troops.empty());

    // Followed on its way, then gathering on the farm.
    ASSERT_TRUE(shownSoon("MapMarchingRender")) << "the new march was not followed";
    ASSERT_TRUE(shownSoon("marchArmy" + std::to_string(FIRST_MARCH))) << "no army on the map";
    ASSERT_NO_FATAL_FAILURE(step("march-followed"));
    // The march is looked up before its state is read, since there may be none with that id. The
    // 3600 seconds set in SetUp keep it on the farm long enough for the recall to find it.
    ASSERT_TRUE(
        served([&] { return world->map.march(FIRST_MARCH) && world->map.march(FIRST_MARCH)->state == 3; }));
    ASSERT_TRUE(until([&] { return !command("find MapMarchingRender"); })) << "the follow pop-up stayed";
    ASSERT_NO_FATAL_FAILURE(step("gathering"));

    // Recalled from the own gathering's pop-up, and home.
    ASSERT_NO_FATAL_FAILURE(bringIntoReach(farm));
    ASSERT_TRUE(command("press " + farm));
    ASSERT_TRUE(pressWhenShown("map.country.resourceSelfRender.back")) << "the own gathering's pop-up";
    ASSERT_TRUE(until([&] { return !operations(2).empty(); })) << "no recall";
    EXPECT_EQ(operations(2).back().march, FIRST_MARCH);
    ASSERT_NO_FATAL_FAILURE(step("march-recalled"));
    // First the march has to end at the peer, then its army has to leave the client's map; the
    // second follows from the first.
    ASSERT_TRUE(served([&] { return world->map.marches.empty(); })) << "the march never ended";
    ASSERT_TRUE(until([&] { return !command("find marchArmy" + std::to_string(FIRST_MARCH)); }))
        << "the army stayed after the march ended";

    // The same button that opened the map leads back to the city. The leave request, action 2, is
    // the sign that the client really left.
    ASSERT_TRUE(pressWhenShown("button_country"));
    ASSERT_TRUE(until([&] {
        const auto q = mapQueries(*peer);
        return !q.empty() && q.back().action == 2;
    })) << "the map was not left";
    EXPECT_EQ(mapQueries(*peer).back().body, mapQueryBody(2, 0, 0, KINGDOM));
    ASSERT_TRUE(shownSoon("citySlot1")) << "the city was not drawn again";
    ASSERT_TRUE(until([&] { return !command("find sceneCurtain"); })) << "the curtain stayed over the city";
    ASSERT_NO_FATAL_FAILURE(step("city-again"));
}

void WholeClientRoadTest::learnASkill() {
    // The level is read before the press, so the check below is for one more than the hero had,
    // whatever the sample world starts with.
    const uint32_t level = world->hero.learned[SKILL];
    const size_t skills = sent(SKILL_OPERATE);
    ASSERT_TRUE(pressWhenShown("heroHeadButton")) << "the HUD's hero head";
    ASSERT_TRUE(pressWhenShown("btn_skill")) << "the hero screen";
    const std::string node = "skill_" + std::to_string(SKILL);
    ASSERT_NO_FATAL_FAILURE(dragUpUntilReachable(node));
    ASSERT_TRUE(command("press " + node));
    ASSERT_TRUE(pressWhenShown("btn_learn")) << "the skill pop-over's learn button";
    EXPECT_EQ(nextOf(SKILL_OPERATE, skills), Words().u32(1).u32(SKILL).u32(0).bytes);
    ASSERT_TRUE(until([&] { return world->hero.learned[SKILL] == level + 1; }));
    ASSERT_NO_FATAL_FAILURE(step("skill-learnt"));
    ASSERT_NO_FATAL_FAILURE(backToTheHud());
}

void WholeClientRoadTest::buyAndUseASpeedUp() {
    // Type and duration are both compared, because speed-ups of other lengths share type 400001,
    // such as the hour one. The pointer goes into the bag itself, so it holds only until the bag
    // changes; each use calls this again.
    const auto held = [&]() -> const testpeer::PeerFrames::Item* {
        for (const auto& item : world->items.bag)
            if (item.itemType == SPEED_UP && item.data1 == SPEED_UP_SECONDS) return &item;
        return nullptr;
    };
    // The later checks read "held" as bought and "not held" as used up, which works only if the
    // bag starts without this item.
    ASSERT_FALSE(held()) << "none held before";
    const uint32_t gold = playerState->amount(testpeer::PeerPlayerState::GOLD);
    const size_t shops = sent(SHOP_INFO);
    ASSERT_TRUE(pressWhenShown("button_Backpack")) << "the HUD's bag button";
    ASSERT_TRUE(pressWhenShown("shop:subTab:2")) << "the shop's speed-ups";
    ASSERT_TRUE(pressWhenShown("shop:buy:1001&400001&300&0&1"));
    ASSERT_TRUE(pressWhenShown("chooser:buy")) << "the quantity chooser";
    ASSERT_TRUE(pressWhenShown("alertYes")) << "the purchase's reminder";
    ASSERT_TRUE(until([&] { return held() != nullptr; })) << "the peer's bag";
    // The last frame is compared, not the first, so other requests the shop makes on this protocol
    // while opening do not disturb the check.
    const auto purchase = since(SHOP_INFO, shops);
    ASSERT_FALSE(purchase.empty());
    // Shop 1001, the goods, one pack of one, not used at once.
    EXPECT_EQ(purchase.back(), Words()
                                   .u16(5)
                                   .u16(0)
                                   .u32(1001)
                                   .u32(SPEED_UP)
                                   .u32(SPEED_UP_SECONDS)
                                   .u32(0)
                                   .u32(1)
                                   .u32(0)
                                   .u32(1)
                                   .u32(0)
                                   .bytes);
    // The balance before the purchase was taken above; the pack costs 10 gold.
    EXPECT_EQ(playerState->amount(testpeer::PeerPlayerState::GOLD), gold - 10);
    ASSERT_NO_FATAL_FAILURE(step("shop-bought"));

    // Copied now, because the stack is gone after its use while the id is still needed for the
    // control's name and for both places in the frame.
    const uint64_t id = held()->id;
    const size_t uses = sent(ITEM_INFO);
    ASSERT_TRUE(pressWhenShown("shopBag:tab:bag"));
    ASSERT_TRUE(pressWhenShown("bag:subTab:2")) << "the bag's speed-ups";
    const std::string use = "bag:useOne:" + std::to_string(id);
    ASSERT_NO_FATAL_FAILURE(dragUpUntilReachable(use));
    ASSERT_TRUE(command("press " + use));
    EXPECT_EQ(nextOf(ITEM_INFO, uses), Words()
                                           .u16(7)
                                           .u16(0)
                                           .u32(0)
                                           .u64(id)
                                           .u32(0)
                                           .u32(1)
                                           .u32(0)
                                           .u32(0)
                                           .u32(1)
                                           .u16(0)
                                           .u16(1)
                                           .u64(id)
                                           .u32(SPEED_UP)
                                           .u32(1)
                                           .u32(0)
                                           .u32(SPEED_UP_SECONDS)
                                           .u32(0)
                                           .bytes);
    ASSERT_TRUE(until([&] { return held() == nullptr; })) << "the stack used up";
    ASSERT_NO_FATAL_FAILURE(step("bag-used"));
    ASSERT_NO_FATAL_FAILURE(backToTheHud());
}

void WholeClientRoadTest::claimTheMainAndADailyTask() {
    // Gives null once the task has left the peer's list. The steps below take that as the proof
    // that its award was given.
    const auto task = [&](uint64_t id) -> const testpeer::PeerTasks::Task* {
        for (const auto& t : world->economy.tasks.tasks)
            if (t.id == id) return &t;
        return nullptr;
    };
    // Gathers the task ids of every request with this action since the client started, in the
    // order sent.
    const auto requests = [&](uint16_t action) {
        std::vector<uint64_t> ids;
        for (const auto& body : bodies(TASK))
            if (bodyAction(body) == action) ids.push_back(idAt(body, 20));
        return ids;
    };
    ASSERT_TRUE(pressWhenShown("questClaimButton")) << "the strip offers a claim";
    ASSERT_TRUE(until([&] { return !requests(TASK_CLAIM).empty(); }));
    const uint64_t mainTask = requests(TASK_CLAIM).front();
    // Two main tasks can be claimed in the sample world. The road accepts whichever the strip
    // offers and follows that one from here on.
    EXPECT_TRUE(mainTask == 901 || mainTask == 902) << "a claimable main task: " << mainTask;
    ASSERT_TRUE(until([&] { return task(mainTask) == nullptr; })) << "the award taken";
    ASSERT_NO_FATAL_FAILURE(step("main-task-claimed"));

    ASSERT_TRUE(pressWhenShown("questTaskButton"));
    ASSERT_TRUE(pressWhenShown("task.daytask"));
    const std::string row = "taskButton:" + std::to_string(DAILY_TASK);
    ASSERT_NO_FATAL_FAILURE(dragUpUntilReachable(row));
    ASSERT_TRUE(command("press " + row));
    // Exactly one start, for this task alone; a second press that got through would keep this from
    // coming true.
    ASSERT_TRUE(until([&] { return requests(TASK_START) == std::vector<uint64_t>{DAILY_TASK}; }));
    ASSERT_TRUE(until([&] { return world->buildings.findJob(testpeer::PeerTasks::TASK_JOB) != nullptr; }));
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    // Sped up with a 15-minute speed-up, which ends the ten-minute task.
    ASSERT_TRUE(pressWhenShown(row));
    const std::string item = "useItem:2";
    ASSERT_NO_FATAL_FAILURE(dragUpUntilReachable(item));
    const size_t speedUps = sent(TIME_QUEUE);
    ASSERT_TRUE(command("press " + item));
    ASSERT_EQ(bodyAction(nextOf(TIME_QUEUE, speedUps)), 3) << "a speed-up";
    ASSERT_TRUE(until([&] { return task(DAILY_TASK) && task(DAILY_TASK)->status == 3; }))
        << "the task complete";
    // The item panel may still lie over the task list. Up to four taps at the top left close what
    // is open, and the loop ends as soon as the row is seen.
    for (int i = 0; i < 4 && !shownSoon(row); ++i) {
        ASSERT_TRUE(command("tap 40 48"));
        for (int f = 0; f < 3; ++f) ASSERT_TRUE(settle());
    }
    ASSERT_NO_FATAL_FAILURE(dragUpUntilReachable(row));
    ASSERT_TRUE(command("press " + row));
    ASSERT_TRUE(until([&] { return task(DAILY_TASK) == nullptr; })) << "the daily award taken";
    // The complete list of claims, so this also shows that neither task was claimed twice and
    // nothing else was claimed.
    EXPECT_EQ(requests(TASK_CLAIM), (std::vector<uint64_t>{mainTask, DAILY_TASK}));
    ASSERT_NO_FATAL_FAILURE(step("daily-task-claimed"));
    ASSERT_NO_FATAL_FAILURE(backToTheHud());
}

void WholeClientRoadTest::joinAnAllianceForFreeGoldAndSeeItsHub() {
    const size_t lists = sent(ALLIANCE_LIST);
    ASSERT_TRUE(pressWhenShown("freeCashButton"));
    // Ten as a number with its lowest byte first, and the rest of the eight bytes zero.
    EXPECT_EQ(nextOf(ALLIANCE_LIST, lists), (std::vector<uint8_t>{10, 0, 0, 0, 0, 0, 0, 0}))
        << "the ten recommended alliances";
    const std::string join = "alliance:join" + std::to_string(WOLVES);
    ASSERT_TRUE(shownSoon(join)) << "the recommended alliances";
    ASSERT_NO_FATAL_FAILURE(step("free-gold-alliances"));
    const size_t members = sent(ALLIANCE_MEMBER);
    ASSERT_TRUE(command("press " + join));
    const auto joined = nextOf(ALLIANCE_MEMBER, members);
    EXPECT_EQ(bodyAction(joined), 1u);
    EXPECT_EQ(bodyWord(joined, 4), WOLVES);
    // The award is checked at the peer before its dialog is looked for, so a failure tells whether
    // the giving or the showing went wrong.
    ASSERT_TRUE(until([&] { return testpeer::joinAwardGiven(world->economy.smallItems); }));
    ASSERT_TRUE(shownSoon("freeMoneyComplete:sure")) << "the award's dialog";
    ASSERT_NO_FATAL_FAILURE(step("free-gold-award"));
    ASSERT_TRUE(command("press freeMoneyComplete:sure"));
    // The dialog has to be gone before the HUD's alliance button below is pressed.
    ASSERT_TRUE(until([&] { return !command("find freeMoneyComplete:sure"); }));

    // The alliance's hub: its menu's first entry, the member list.
    ASSERT_TRUE(pressWhenShown("button_Alliance"));
    ASSERT_TRUE(shownSoon("alliance:hub0")) << "the alliance's main page";
    ASSERT_NO_FATAL_FAILURE(step("alliance-main"));
    const size_t memberLists = sent(MEMBER_LIST);
    ASSERT_TRUE(pressWhenShown("alliance:hub0"));
    EXPECT_EQ(bodyWord(nextOf(MEMBER_LIST, memberLists), 4), WOLVES);
    ASSERT_TRUE(shownSoon("alliance:member8003")) << "the Wolves' members";
    ASSERT_NO_FATAL_FAILURE(step("alliance-members"));
    ASSERT_NO_FATAL_FAILURE(backToTheHud());
}

void WholeClientRoadTest::echoAnAllianceLineOnTheHud() {
    ASSERT_TRUE(shownSoon("chatPreviewAlliance"));
    // Within this function `world` means the bounds of the preview's world half and hides the
    // fixture's peer world of the same name.
    const auto world = boundsOf("chatPreviewWorld");
    const auto alliance = boundsOf("chatPreviewAlliance");
    ASSERT_TRUE(world && alliance);
    // The preview's lines start at its left edge and run over both halves' tap areas: the whole
    // preview, in the picture's pixels.
    const double scale = screen().scale;
    // Measured from the world half's left edge to the alliance half's right edge. At scale 1.25,
    // halves at 100 and 300, each 200 wide, span 400 stage units from 100, which is 500 pixels
    // from 125.
    const std::optional<Bounds> preview =
        Bounds{world->x * scale, world->y * scale, (alliance->x + alliance->width - world->x) * scale,
               world->height * scale};
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    // Taken before the chat opens, while the preview does not yet hold the new line. It is the
    // picture the later ones are compared with.
    const rt::PixelData before = shot(fmt::format("whole-preview-before-{}", screen().name));
    ASSERT_NO_FATAL_FAILURE(openChat());
    // The line goes to the channel of the chosen tab, so this press must come before the typing.
    // The failure text below counts channel 1 to show a line that went to the world instead.
    ASSERT_TRUE(pressWhenShown("chatTab1")) << "the alliance channel";
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(settle());
    ASSERT_NO_FATAL_FAILURE(typeLine("chatInput", "Wolves assemble"));
    ASSERT_TRUE(command("press chatSend"));
    ASSERT_TRUE(
        served([&] { return chatLines(ALLIANCE_CHANNEL) == std::vector<std::string>{"Wolves assemble"}; },
               std::chrono::seconds(30)))
        << "the alliance line; world lines sent: " << chatLines(1).size();
    const std::string own = "chatPortrait" + std::to_string(peer->options().account.cities.front().cityId);
    ASSERT_TRUE(shownSoon(own)) << "the echo of the own line";
    ASSERT_NO_FATAL_FAILURE(step("chat-alliance-echoed"));
    ASSERT_TRUE(pressWhenShown("chatClose"));
    ASSERT_NO_FATAL_FAILURE(backToTheHud());
    // Each try takes a new picture under the same name. Only the preview's rectangle is compared,
    // so changes elsewhere on the HUD do not count as the echo.
    ASSERT_TRUE(until([&] {
        return differsWithin(before, shot(fmt::format("whole-preview-after-{}", screen().name)), *preview) ||
               !settle();
    })) << "the echoed line in the HUD's alliance preview";
    ASSERT_NO_FATAL_FAILURE(step("hud-alliance-line"));
}

void WholeClientRoadTest::sendAPrivateLine() {
    ASSERT_NO_FATAL_FAILURE(openChat());
    // The friend is reached through the side list, and choosing her turns the same chatInput and
    // chatSend to the private channel.
    ASSERT_TRUE(pressWhenShown("chatSideButton"));
    ASSERT_TRUE(pressWhenShown("chatEntry_contents")) << "the friends";
    const std::string ann = "chatFriend" + std::to_string(ANN);
    ASSERT_TRUE(shownSoon(ann)) << "Ann among the friends";
    ASSERT_TRUE(pressWhenShown(ann));
    ASSERT_NO_FATAL_FAILURE(typeLine("chatInput", "Meet me at the gate"));
    ASSERT_TRUE(command("press chatSend"));
    ASSERT_TRUE(served([&] {
        return chatLines(PRIVATE_CHANNEL) == std::vector<std::string>{"Meet me at the gate"};
    })) << "the private line";
    ASSERT_NO_FATAL_FAILURE(step("chat-private"));
    ASSERT_TRUE(pressWhenShown("chatClose"));
    ASSERT_NO_FATAL_FAILURE(backToTheHud());
}

void WholeClientRoadTest::readABattleReportAndAnswerAMail() {
    // Filters the mail requests by action, over the whole run. The reads are therefore counted as
    // totals: 1 after the battle report and 2 after the player's mail.
    const auto of = [&](uint16_t action) {
        std::vector<std::vector<uint8_t>> out;
        for (const auto& body : bodies(MAIL_RW))
            if (bodyAction(body) == action) out.push_back(body);
        return out;
    };
    ASSERT_TRUE(pressWhenShown("button_Mail"));
    ASSERT_TRUE(shownSoon("mailRow1")) << "the received mail";
    ASSERT_NO_FATAL_FAILURE(step("mail-box"));
    ASSERT_TRUE(pressWhenShown("mailTab2"));
    const std::string report = "mailRow" + std::to_string(BATTLE_REPORT);
    ASSERT_NO_FATAL_FAILURE(dragUpUntilReachable(report));
    ASSERT_TRUE(command("press " + report));
    ASSERT_TRUE(served([&] { return of(MAIL_READ).size() == 1; }));
    EXPECT_EQ(bodyWord(of(MAIL_READ).front(), 4), BATTLE_REPORT);
    ASSERT_NO_FATAL_FAILURE(dragUpUntilReachable("mailFightDetail"));
    ASSERT_TRUE(command("press mailFightDetail"));
    ASSERT_NO_FATAL_FAILURE(step("battle-report"));
    // Back to the box, to its received mail.
    for (int i = 0; i < 4 && !pressable("mailTab1").value_or(false); ++i) {
        ASSERT_TRUE(command("tap 40 48"));
        for (int f = 0; f < 3; ++f) ASSERT_TRUE(settle());
    }
    ASSERT_TRUE(pressWhenShown("mailTab1"));
    ASSERT_TRUE(pressWhenShown("mailRow1"));
    ASSERT_TRUE(served([&] { return of(MAIL_READ).size() == 2; }));
    const size_t searches = sent(USER_SEARCH);
    ASSERT_TRUE(pressWhenShown("mailReply")) << "a player's mail is answered";
    // Typing waits until the sender's look-up is sent, which shows that the writer has opened for
    // this mail.
    ASSERT_TRUE(served([&] { return sent(USER_SEARCH) > searches; })) << "the writer looks the sender up";
    ASSERT_NO_FATAL_FAILURE(typeLine("mailContent", "Dusk it is."));
    ASSERT_NO_FATAL_FAILURE(step("mail-writer"));
    ASSERT_TRUE(pressWhenShown("mailSend"));
    ASSERT_TRUE(served([&] { return !world->mail.sent.empty(); })) << "the answer was not taken";
    const auto answer = of(MAIL_SEND);
    ASSERT_EQ(answer.size(), 1u);
    // The receiver is read as a 64-bit id. The next two checks look at what the peer stored, so
    // both the frame and its handling are covered.
    EXPECT_EQ(idAt(answer[0], 4), ANN) << "5128 action 2 to the sender";
    EXPECT_EQ(world->mail.sent.back().receiver, ANN);
    EXPECT_EQ(world->mail.sent.back().content, "Dusk it is.");
    ASSERT_NO_FATAL_FAILURE(step("mail-answered"));
    ASSERT_NO_FATAL_FAILURE(backToTheHud());
}

void WholeClientRoadTest::seeTheOwnPageAndARanking() {
    const uint32_t own = peer->options().account.cities.front().cityId;
    const size_t profiles = sent(USER_PROFILE);
    ASSERT_TRUE(pressWhenShown("scoreButton"));
    const auto asked = nextOf(USER_PROFILE, profiles);
    EXPECT_EQ(bodyAction(asked), 1);
    EXPECT_EQ(bodyWord(asked, 4), own);
    ASSERT_TRUE(served([&] { return pressable("informationAction3").value_or(false); })) << "the own page";
    ASSERT_NO_FATAL_FAILURE(step("own-page"));
    ASSERT_NO_FATAL_FAILURE(backToTheHud());

    // The log position is taken together with the frame count, before the first press, so that the
    // line awaited below cannot be an older one.
    const size_t rankings = sent(RANKING), from = client->lines().size();
    ASSERT_TRUE(pressWhenShown("button_More"));
    ASSERT_TRUE(pressWhenShown("moreUnit_0")) << "the rankings' entry";
    EXPECT_EQ(bodyAction(nextOf(RANKING, rankings)), 888) << "the players' overview";
    ASSERT_TRUE(awaitLine("the players' rankings show", from));
    ASSERT_NO_FATAL_FAILURE(step("rankings"));
    // One step back only, not to the HUD: the next step presses another entry of the page this
    // leads to.
    ASSERT_TRUE(command("press btn_back"));
}

void WholeClientRoadTest::switchTheMusicOffAndOn() {
    ASSERT_TRUE(pressWhenShown("moreUnit_1")) << "the settings' entry";
    const size_t from = client->lines().size();
    ASSERT_TRUE(pressWhenShown("settingOff_musicopen2"));
    // The index of this line is kept, and the search for the switch going on and the music
    // starting again begins there. An earlier start of the music therefore cannot be taken for the
    // new one.
    const auto off = awaitLine("the switch musicopen2 is off", from);
    ASSERT_TRUE(off);
    ASSERT_TRUE(awaitLine("the scene music stops", from)) << "the music was not stopped";
    ASSERT_NO_FATAL_FAILURE(step("music-off"));
    ASSERT_TRUE(pressWhenShown("settingOn_musicopen2"));
    ASSERT_TRUE(awaitLine("the switch musicopen2 is on", *off));
    ASSERT_TRUE(awaitLine("the scene music starts again", *off)) << "the music did not start again";
    ASSERT_NO_FATAL_FAILURE(step("music-on"));
    ASSERT_TRUE(command("press btn_back"));
    ASSERT_NO_FATAL_FAILURE(backToTheHud());
}

void WholeClientRoadTest::logOut() {
    // The log already holds this line from the first sign-in. Without the starting position the
    // wait would end at once, before any logout.
    const size_t from = client->lines().size();
    ASSERT_TRUE(command("publisher-logout"));
    ASSERT_TRUE(awaitLine("the login screen is shown", from)) << "the logout did not reach the login screen";
    ASSERT_NO_FATAL_FAILURE(step("logged-out"));
}

// Each step is wrapped so that a fatal failure inside it ends the road here; otherwise the
// following steps would press controls in a window they do not expect.
TEST_P(WholeClientRoadTest, EveryMainRoadInOrderInOneProcess) {
    ASSERT_NO_FATAL_FAILURE(signInWithTheBatch());
    ASSERT_NO_FATAL_FAILURE(upgradeAndSpeedUpTheCityHall());
    ASSERT_NO_FATAL_FAILURE(marchToTheFarmAndRecall());
    ASSERT_NO_FATAL_FAILURE(learnASkill());
    ASSERT_NO_FATAL_FAILURE(buyAndUseASpeedUp());
    ASSERT_NO_FATAL_FAILURE(claimTheMainAndADailyTask());
    ASSERT_NO_FATAL_FAILURE(joinAnAllianceForFreeGoldAndSeeItsHub());
    ASSERT_NO_FATAL_FAILURE(echoAnAllianceLineOnTheHud());
    ASSERT_NO_FATAL_FAILURE(sendAPrivateLine());
    ASSERT_NO_FATAL_FAILURE(readABattleReportAndAnswerAMail());
    ASSERT_NO_FATAL_FAILURE(seeTheOwnPageAndARanking());
    ASSERT_NO_FATAL_FAILURE(switchTheMusicOffAndOn());
    finish();
}

// The log is read after the logout, so the logout's own lines are checked too, but before the
// quit, whose lines are not.
void WholeClientRoadTest::finish() {
    ASSERT_NO_FATAL_FAILURE(logOut());
    // Nothing the peer found at fault, and no error line in the client's log but the control input's
    // refusals of the road's own looks and presses while a view is not there yet, and the scene
    // music the sample pack does not carry.
    for (const std::string& fault : peer->faults()) ADD_FAILURE() << "peer fault: " << fault;
    // Every line since the client started is looked at. A sound file's error is let through only
    // if both the folder and the ending match, and these checks do not stop at the first failure,
    // so all bad lines are listed.
    for (const std::string& line : client->lines()) {
        const bool expected =
            line.find("[ERROR] control: ") != std::string::npos ||
            (line.find("/assetsPath/sound/") != std::string::npos && line.ends_with(".mp3 load IO error"));
        EXPECT_TRUE(expected || line.find("[ERROR]") == std::string::npos) << line;
    }
    ASSERT_NO_FATAL_FAILURE(quitCleanly());
}

// The whole road runs once per window, each time with a new fixture. The name given last becomes
// the test's suffix, as in EveryMainRoadInOrderInOneProcess/Tablet43, so names must be unique and
// contain only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(E2E, WholeClientRoadTest,
                         ::testing::Values(Screen{"PhoneLandscape", 1136, 640}, Screen{"Phone32", 960, 640},
                                           Screen{"Tablet43", 1024, 768},
                                           Screen{"PhonePortrait", 800, 1280, 1.25}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
