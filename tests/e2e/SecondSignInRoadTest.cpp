// The sample player, a member of the Wolves with mail, chat rooms, friends,
// tasks and a march out, in the headless client against the sample world of
// the local test peer. After a logout a second account signs in, in the same
// process: its batch is its own, none of the first one's mail, chat lines,
// rooms, friends, march, tasks or alliance shows, and the device's sound and
// music switches stay as the player set them. Then the game connection drops
// once with a march out: the client comes back, asks its batch again and
// shows the march as the server tells it now, once. Set SARNHOLT_TEST_SHOTS
// to a folder to keep the pictures.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "SecondAccountRoad.h"
#include "peer/PeerChatRooms.h"
#include "peer/PeerMap.h"

namespace e2e {
namespace {

using testpeer::Role;

constexpr uint16_t CHAT = testpeer::PeerChat::CHAT, MAIL_LIST = 5126, MARCH_OPERATE = 5207, TASK = 5032;
constexpr uint16_t OWN_MARCHES = 16;
constexpr uint64_t MARCH = 9500;
constexpr uint32_t GATHER = 3;
const std::string MARCH_ARMY = "marchArmy" + std::to_string(MARCH);
// The march list's row of the march: its go-to button, and its recall while it goes out.
const std::string MARCH_ROW = "marchingGoTo" + std::to_string(MARCH);
const std::string MARCH_RECALL = "marchingRecall" + std::to_string(MARCH);
// The sample's ready daily task.
const std::string DAILY_TASK = "taskButton:911";
const std::string FIRST_ROOM = "chatRoom" + std::to_string(testpeer::PeerChatRooms::HARBOUR);
constexpr const char* FIRST_FRIEND = "chatFriend70001";
constexpr const char* SWITCHES[] = {"musicopen1", "musicopen2"};

class SecondSignInRoadTest : public SecondAccountRoadTest {
protected:
    void SetUp() override {
        SecondAccountRoadTest::SetUp();
        world->giveChatAndMail(now());
    }
    uint32_t now() const { return uint32_t(peer->options().serverTimeMs / 1000); }
    uint32_t ownCity() const { return peer->options().account.cities.front().cityId; }

    // How many shown objects a finger reaches carry that name now.
    size_t reachable(const std::string& name) {
        const size_t from = client->lines().size();
        if (!command("names")) return 0;
        const auto line = client->find("names: ", from);
        if (!line) return 0;
        // Named objects, top-most first, a comma between two.
        std::istringstream names(client->lines()[*line].substr(client->lines()[*line].find("names: ") + 7));
        size_t n = 0;
        for (std::string shown; std::getline(names, shown, ',');)
            n += shown.substr(shown.find_first_not_of(' ')) == name;
        return n;
    }
    // A gathering march out of the city for the farm beside it, as if started elsewhere.
    testpeer::PeerMarch gatheringMarch() const {
        const testpeer::PeerCity& home = peer->options().account.cities.front();
        testpeer::PeerMarch march;
        march.id = MARCH;
        march.type = GATHER;
        march.sourceX = uint32_t(home.posX);
        march.sourceY = uint32_t(home.posY);
        march.targetX = march.sourceX + 1;
        march.targetY = march.sourceY + 1;
        march.startTime = now();
        march.endTime = now() + 600;
        march.troops = 100;
        march.owner = ownCity();
        return march;
    }
    void enterMap() {
        ASSERT_TRUE(pressWhenShown("button_country"));
        ASSERT_TRUE(until([&] { return !command("find sceneCurtain"); })) << "the curtain stayed";
        settleFew();
    }
    void leaveMap() {
        ASSERT_TRUE(pressWhenShown("button_country"));
        ASSERT_TRUE(shownSoon("citySlot1")) << "the city";
        settleFew();
    }
    // The settings page of the more menu.
    void openSettings() {
        ASSERT_TRUE(pressWhenShown("button_More"));
        ASSERT_TRUE(pressWhenShown("moreUnit_1"));
        ASSERT_TRUE(shownSoon("settingOn_musicopen2"));
        settleFew();
    }
    // The chat panel's side page of rooms and friends.
    void openSidePage() {
        ASSERT_TRUE(pressWhenShown("chatSideButton"));
        settleFew();
    }
    // The side page slides back, then the chat panel closes.
    void closeChatFromSidePage() {
        ASSERT_TRUE(pressWhenShown("chatSideButton"));
        ASSERT_TRUE(until([&] { return pressable("chatClose") == std::optional<bool>(true); }));
        ASSERT_TRUE(command("press chatClose"));
        settleFew();
    }
};

TEST_F(SecondSignInRoadTest, TheSecondAccountSeesNothingOfTheFirstAndTheSwitchesStay) {
    ASSERT_NO_FATAL_FAILURE(signInToCity());
    const uint32_t first = latestConnection();
    ASSERT_TRUE(batchSent(first));
    const auto preview = boundsOf("chatPreviewWorld");
    ASSERT_TRUE(preview) << "the HUD's chat preview";
    const rt::PixelData quiet = shot("second-first-city");

    // The device's switches: sound and music off.
    ASSERT_NO_FATAL_FAILURE(openSettings());
    for (const char* key : SWITCHES) {
        const size_t from = client->lines().size();
        ASSERT_TRUE(pressWhenShown(std::string("settingOff_") + key));
        ASSERT_TRUE(awaitLine(std::string("the switch ") + key + " is off", from));
    }
    shot("second-first-settings");
    ASSERT_NO_FATAL_FAILURE(back());
    ASSERT_NO_FATAL_FAILURE(back());

    // Its mail, its rooms and friends, and a line of its own in world chat.
    ASSERT_TRUE(pressWhenShown("button_Mail"));
    ASSERT_TRUE(shownSoon("mailRow1")) << "the first account's mail";
    ASSERT_NO_FATAL_FAILURE(back());
    ASSERT_TRUE(pressWhenShown("button_chat"));
    ASSERT_TRUE(pressWhenShown("chatTab0"));
    ASSERT_TRUE(pressWhenShown("chatInput"));
    ASSERT_TRUE(command("type Hold the ford"));
    const size_t lines = sent(CHAT);
    ASSERT_TRUE(command("press chatSend"));
    ASSERT_TRUE(served([&] { return sent(CHAT) > lines; }));
    ASSERT_TRUE(shownSoon("chatPortrait" + std::to_string(ownCity()))) << "the echo of the own line";
    ASSERT_NO_FATAL_FAILURE(openSidePage());
    ASSERT_TRUE(shownSoon(FIRST_ROOM)) << "the first account's room";
    ASSERT_TRUE(pressWhenShown("chatEntry_contents")) << "the friends entry";
    ASSERT_TRUE(shownSoon(FIRST_FRIEND)) << "the first account's friend";
    shot("second-first-chat-side");
    ASSERT_NO_FATAL_FAILURE(closeChatFromSidePage());
    EXPECT_TRUE(differsWithin(shot("second-first-chat-line"), quiet, *preview)) << "the HUD shows the line";

    // Its daily tasks, its alliance, and a march out on the map.
    ASSERT_TRUE(pressWhenShown("questTaskButton"));
    ASSERT_TRUE(pressWhenShown("task.daytask"));
    ASSERT_TRUE(shownSoon(DAILY_TASK)) << "the first account's daily task";
    ASSERT_NO_FATAL_FAILURE(back());
    ASSERT_TRUE(pressWhenShown("button_Alliance"));
    ASSERT_TRUE(shownSoon("btn_10")) << "the Wolves' main page";
    ASSERT_NO_FATAL_FAILURE(back());
    ASSERT_NO_FATAL_FAILURE(enterMap());
    world->map.sendMarch(gatheringMarch());
    ASSERT_TRUE(shownSoon(MARCH_ARMY)) << "the first account's march";
    ASSERT_TRUE(shownSoon("marchQueueButton"));
    shot("second-first-march");
    ASSERT_NO_FATAL_FAILURE(leaveMap());

    ASSERT_NO_FATAL_FAILURE(logOut());
    ASSERT_NO_FATAL_FAILURE(serveSecondAccount());
    ASSERT_NO_FATAL_FAILURE(signInAsSecond());

    // Its batch is its own: the second city selected, the batch of an account without alliance.
    EXPECT_EQ(selectedCity(first), 7u);
    EXPECT_EQ(selectedCity(secondConnection), ownCity());
    EXPECT_EQ(ownBatch(), batchOfTheSecondAccount());
    const rt::PixelData city = shot("second-second-city");
    EXPECT_FALSE(differsWithin(city, quiet, *preview)) << "the first account's line stays on the HUD";
    for (const char* badge : {"allianceBadge", "allianceHelpButton", "mailBadge", "chatBadge"})
        EXPECT_FALSE(command(std::string("find ") + badge)) << badge;

    // The switches as the player set them.
    ASSERT_NO_FATAL_FAILURE(openSettings());
    for (const char* key : SWITCHES) {
        EXPECT_EQ(pressable(std::string("settingOn_") + key), std::optional<bool>(true)) << key << " is on";
        EXPECT_EQ(pressable(std::string("settingOff_") + key), std::optional<bool>(false)) << key << " is on";
    }
    shot("second-second-settings");
    ASSERT_NO_FATAL_FAILURE(back());
    ASSERT_NO_FATAL_FAILURE(back());

    // No mail, room, friend or line of the first account.
    const size_t mailLists = sent(MAIL_LIST);
    ASSERT_TRUE(pressWhenShown("button_Mail"));
    ASSERT_TRUE(until([&] { return sent(MAIL_LIST) > mailLists; })) << "the mail box was not asked for";
    settleFew();
    EXPECT_FALSE(command("find mailRow1")) << "the first account's mail";
    shot("second-second-mail");
    ASSERT_NO_FATAL_FAILURE(back());
    ASSERT_TRUE(pressWhenShown("button_chat"));
    ASSERT_TRUE(pressWhenShown("chatTab0"));
    settleFew();
    EXPECT_FALSE(command("find chatPortrait7")) << "the first account's line";
    shot("second-second-chat");
    ASSERT_NO_FATAL_FAILURE(openSidePage());
    EXPECT_FALSE(command("find " + FIRST_ROOM)) << "the first account's room";
    ASSERT_TRUE(pressWhenShown("chatEntry_contents")) << "the friends entry";
    settleFew();
    EXPECT_FALSE(command(std::string("find ") + FIRST_FRIEND)) << "the first account's friend";
    shot("second-second-chat-side");
    ASSERT_NO_FATAL_FAILURE(closeChatFromSidePage());

    // No task, alliance or march of the first account.
    ASSERT_TRUE(pressWhenShown("questTaskButton"));
    ASSERT_TRUE(pressWhenShown("task.daytask"));
    settleFew();
    EXPECT_TRUE(sentOn(secondConnection, TASK, 1) > 0) << "the second account's tasks";
    EXPECT_FALSE(command("find " + DAILY_TASK)) << "the first account's daily task";
    shot("second-second-tasks");
    ASSERT_NO_FATAL_FAILURE(back());
    ASSERT_TRUE(pressWhenShown("button_Alliance"));
    if (shownSoon("freeMoneyPrompt:close")) {
        ASSERT_TRUE(command("press freeMoneyPrompt:close"));
    }
    ASSERT_TRUE(shownSoon("alliance:join41")) << "the join tab";
    EXPECT_FALSE(command("find btn_10")) << "the Wolves' main page";
    ASSERT_NO_FATAL_FAILURE(back());
    ASSERT_NO_FATAL_FAILURE(enterMap());
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    EXPECT_FALSE(command("find " + MARCH_ARMY)) << "the first account's march";
    EXPECT_FALSE(command("find marchQueueButton")) << "the first account's march queue";
    shot("second-second-map");
    ASSERT_NO_FATAL_FAILURE(endCleanly());
}

TEST_F(SecondSignInRoadTest, ADropWithAMarchOutShowsTheMarchAsTheServerTellsItNow) {
    ASSERT_NO_FATAL_FAILURE(signInToCity());
    const uint32_t first = latestConnection();
    ASSERT_NO_FATAL_FAILURE(enterMap());
    world->map.sendMarch(gatheringMarch());
    ASSERT_TRUE(shownSoon(MARCH_ARMY));
    ASSERT_TRUE(pressWhenShown("marchQueueButton"));
    ASSERT_TRUE(until([&] { return reachable(MARCH_ROW) == 1; })) << "the march's row in the march list";
    EXPECT_EQ(reachable(MARCH_RECALL), 1u) << "a march on its way out is recalled";
    shot("drop-march-out");
    ASSERT_NO_FATAL_FAILURE(back());

    // The connection drops; meanwhile the server has the march turn back home.
    const size_t connections = peer->connectionCount(Role::Game);
    peer->latest(Role::Game)->close();
    testpeer::PeerMarch* march = world->map.march(MARCH);
    ASSERT_NE(march, nullptr);
    march->state = 2;
    std::swap(march->sourceX, march->targetX);
    std::swap(march->sourceY, march->targetY);
    march->startTime = now();
    march->endTime = now() + 300;
    ASSERT_TRUE(until([&] { return peer->connectionCount(Role::Game) > connections; })) << "no reconnection";
    const uint32_t second = latestConnection();
    ASSERT_TRUE(until([&] { return batchSent(second); })) << "no batch on the new connection";
    EXPECT_EQ(batchOn(withoutResearch(requestsAfterCitySelection(second))),
              batchOn(withoutResearch(requestsAfterCitySelection(first))));
    EXPECT_EQ(sentOn(second, MARCH_OPERATE, OWN_MARCHES), 1u) << "the own marches asked once again";

    // The march once, on its way home as the server now tells it.
    ASSERT_TRUE(shownSoon(MARCH_ARMY)) << "the march was not drawn again";
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    shot("drop-march-reconnected");
    ASSERT_TRUE(pressWhenShown("marchQueueButton"));
    ASSERT_TRUE(until([&] { return reachable(MARCH_ROW) >= 1; }));
    EXPECT_EQ(reachable(MARCH_ROW), 1u) << "a stale row of the lost connection";
    EXPECT_EQ(reachable(MARCH_RECALL), 0u) << "the march as it was told before the drop: going out";
    shot("drop-march-list-again");
    ASSERT_NO_FATAL_FAILURE(endCleanly());
}

}  // namespace
}  // namespace e2e
