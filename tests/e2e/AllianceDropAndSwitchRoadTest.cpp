// A member of the Wolves in the headless client against the sample world of
// the local test peer, when the game connection drops and when another
// account signs in. The peer closes the connection while a help and a
// purchase of the loyalty shop wait for their answers: the client comes back
// through the entrance, asks its batch and the help board afresh, and the
// help and buy buttons take presses again. Then the member, with a help
// waiting, a rally window seen and the bookmarks listed, logs out, and an
// account without an alliance signs in, in the same process: its alliance
// button leads to the join tab, and neither a badge, a help icon, a rally row
// nor a bookmark of the first account is left. Set SARNHOLT_TEST_SHOTS to a
// folder to keep the pictures.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "SecondAccountRoad.h"
#include "peer/PeerAlliance.h"
#include "peer/PeerBookmarks.h"
#include "peer/PeerMap.h"
#include "peer/PeerRallies.h"

namespace e2e {
namespace {

using testpeer::Role;

constexpr uint16_t ALLIANCE_HELP = 5102, SHOP_INFO = 5029, WAR_MASS = 5214, BOOKMARKS = 5226;
constexpr uint16_t ALLIANCE_LIST = 5107;
constexpr uint16_t HELP_QUERY = 1, HELP_ONE = 3, SHOP_BUY = 5;
constexpr const char* BRENNAS_HELP = "alliance:help9101";
constexpr const char* LOYALTY_BUY = "allianceShop:loyal:buy:1003&30001&0&0&1";
const std::string WAR_ROOM = "citySlot13";
const std::string ATTACK_ROW = "warRoom:rally" + std::to_string(testpeer::PeerRallies::SAMPLE_ATTACK);
const std::string FIRST_BOOKMARK = "collectGo" + std::to_string(testpeer::PeerBookmarks::FIRST_KEY);

class AllianceDropAndSwitchRoadTest : public SecondAccountRoadTest {
protected:
    void SetUp() override {
        SecondAccountRoadTest::SetUp();
        world->alliance.rank = 4;
        testpeer::PeerBookmarks::giveSampleAccount(world->map, world->economy.shop);
    }

    size_t sentAction(uint16_t protocol, uint16_t action) const {
        size_t n = 0;
        for (const auto& body : bodies(protocol)) n += bodyAction(body) == action;
        return n;
    }

    // Presses `name` while the peer keeps its answer to `protocol` back for good: the
    // request is on its way, and its answer never comes.
    void pressUnanswered(const std::string& name, uint16_t protocol, uint16_t action) {
        const auto answer = peer->handler(Role::Game, protocol);
        peer->silence(Role::Game, protocol);
        const size_t before = sentAction(protocol, action);
        ASSERT_TRUE(command("press " + name));
        ASSERT_TRUE(until([&] { return sentAction(protocol, action) == before + 1; })) << name;
        settleFew();
        peer->setHandler(Role::Game, protocol, answer);
    }

    // The HUD's help icon, then the help board with Brenna's request on it.
    void openHelpBoard() {
        ASSERT_TRUE(pressWhenShown("allianceHelpButton"));
        ASSERT_TRUE(shownSoon(BRENNAS_HELP)) << "the help board";
        settleFew();
    }
    // The loyalty shop from the hub menu, and its buy pop-over of the unlimited good with one chosen.
    void openLoyaltyBuy() {
        ASSERT_TRUE(pressWhenShown("button_Alliance"));
        ASSERT_NO_FATAL_FAILURE(pressHubEntry(1));
        ASSERT_TRUE(until([&] { return pressable(LOYALTY_BUY) == std::optional<bool>(true); }))
            << "the loyalty shop's buy button";
        ASSERT_TRUE(command(std::string("press ") + LOYALTY_BUY));
        ASSERT_TRUE(pressWhenShown("allianceShop:buy:plus"));
        ASSERT_TRUE(
            until([&] { return pressable("allianceShop:buy:confirm") == std::optional<bool>(true); }));
    }
    // Closes panels until the city's slot shows.
    void backToCity() {
        for (int i = 0; i < 6 && pressable("button_Alliance") != std::optional<bool>(true); ++i) {
            if (!command("press btn_back")) {
                ASSERT_TRUE(command("tap 40 48"));
            }
            settleFew();
        }
        ASSERT_EQ(pressable("button_Alliance"), std::optional<bool>(true)) << "no way back to the city";
    }
    // The country map's bookmark list.
    void openBookmarks() {
        ASSERT_TRUE(pressWhenShown("button_country"));
        ASSERT_TRUE(until([&] { return !command("find sceneCurtain"); })) << "the curtain stayed";
        settleFew();
        ASSERT_TRUE(pressWhenShown("mainUi.mainButton.collect")) << "the map's bookmark button";
        settleFew();
    }
};

TEST_F(AllianceDropAndSwitchRoadTest, ADropWhileAHelpAndAPurchaseWaitLeavesNoButtonLocked) {
    ASSERT_NO_FATAL_FAILURE(signInToCity());
    const uint32_t first = latestConnection();
    ASSERT_TRUE(batchSent(first));

    // A purchase of the loyalty shop on its way: the buy buttons lock.
    ASSERT_NO_FATAL_FAILURE(openLoyaltyBuy());
    ASSERT_NO_FATAL_FAILURE(pressUnanswered("allianceShop:buy:confirm", SHOP_INFO, SHOP_BUY));
    EXPECT_EQ(pressable(LOYALTY_BUY), std::optional<bool>(false)) << "the buy buttons lock";
    ASSERT_NO_FATAL_FAILURE(backToCity());

    // A help on its way: every help button locks.
    ASSERT_NO_FATAL_FAILURE(openHelpBoard());
    ASSERT_NO_FATAL_FAILURE(pressUnanswered(BRENNAS_HELP, ALLIANCE_HELP, HELP_ONE));
    EXPECT_EQ(pressable("alliance:helpAll"), std::optional<bool>(false)) << "the help buttons lock";
    shot("drop-help-pending");

    // The peer drops the connection; the client comes back through the entrance.
    const size_t connections = peer->connectionCount(Role::Game);
    peer->latest(Role::Game)->close();
    ASSERT_TRUE(until([&] { return peer->connectionCount(Role::Game) > connections; })) << "no reconnection";
    const uint32_t second = latestConnection();
    ASSERT_TRUE(until([&] { return batchSent(second); })) << "no batch on the new connection";
    EXPECT_EQ(batchOn(withoutResearch(requestsAfterCitySelection(second))),
              batchOn(withoutResearch(requestsAfterCitySelection(first))));
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    shot("drop-reconnected");

    // The help board asked afresh, and the help taken at the first press.
    if (!shownSoon(BRENNAS_HELP)) {
        ASSERT_NO_FATAL_FAILURE(openHelpBoard());
    }
    ASSERT_TRUE(until([&] { return sentOn(second, ALLIANCE_HELP, HELP_QUERY) > 0; }))
        << "the help board was not asked for on the new connection";
    ASSERT_TRUE(until([&] { return pressable(BRENNAS_HELP) == std::optional<bool>(true); }))
        << "the help button stayed locked";
    ASSERT_TRUE(command(std::string("press ") + BRENNAS_HELP));
    ASSERT_TRUE(until([&] { return sentOn(second, ALLIANCE_HELP, HELP_ONE) == 1; })) << "no help went out";
    EXPECT_EQ(bodyWord(bodies(ALLIANCE_HELP).back(), 12), 9101u);
    ASSERT_TRUE(until([&] { return !pressable(BRENNAS_HELP).has_value(); })) << "the helped row stays";
    settleFew();
    shot("drop-helped-again");
    ASSERT_NO_FATAL_FAILURE(backToCity());

    // The buy button takes a press again, and its answer comes.
    ASSERT_NO_FATAL_FAILURE(openLoyaltyBuy());
    ASSERT_TRUE(command("press allianceShop:buy:confirm"));
    ASSERT_TRUE(until([&] { return sentOn(second, SHOP_INFO, SHOP_BUY) == 1; })) << "no purchase went out";
    ASSERT_TRUE(until([&] { return pressable(LOYALTY_BUY) == std::optional<bool>(true); }))
        << "the purchase's answer did not unlock the buy buttons";
    settleFew();
    shot("drop-bought-again");
    ASSERT_NO_FATAL_FAILURE(endCleanly());
}

TEST_F(AllianceDropAndSwitchRoadTest, AnotherAccountSignedInAfterTheLogoutSeesNothingOfTheWolves) {
    ASSERT_NO_FATAL_FAILURE(signInToCity());
    for (const char* badge : {"allianceBadge", "allianceHelpButton"}) EXPECT_TRUE(shownSoon(badge)) << badge;

    // The first account's bookmarks on the map, then its rally window in the war room.
    ASSERT_NO_FATAL_FAILURE(openBookmarks());
    ASSERT_TRUE(shownSoon(FIRST_BOOKMARK)) << "the first account's bookmarks";
    shot("switch-wolves-bookmarks");
    ASSERT_TRUE(command("tap 40 48"));
    settleFew();
    ASSERT_TRUE(pressWhenShown("button_country")) << "back to the city";
    ASSERT_TRUE(shownSoon(WAR_ROOM));
    ASSERT_TRUE(until([&] { return !command("find sceneCurtain"); }));
    settleFew();
    ASSERT_TRUE(pressWhenShown(WAR_ROOM));
    ASSERT_TRUE(shownSoon(ATTACK_ROW)) << "the war room's rally";
    ASSERT_TRUE(pressWhenShown(ATTACK_ROW));
    ASSERT_TRUE(shownSoon("rallyInspireButton")) << "the rally window";
    settleFew();
    shot("switch-wolves-rally");
    ASSERT_NO_FATAL_FAILURE(backToCity());

    // A help waiting for its answer at the logout.
    ASSERT_NO_FATAL_FAILURE(openHelpBoard());
    ASSERT_NO_FATAL_FAILURE(pressUnanswered(BRENNAS_HELP, ALLIANCE_HELP, HELP_ONE));
    shot("switch-wolves-help-pending");

    ASSERT_NO_FATAL_FAILURE(logOut());
    ASSERT_NO_FATAL_FAILURE(serveSecondAccount());
    const size_t firstFrames = peer->frames().size();
    ASSERT_NO_FATAL_FAILURE(signInAsSecond());
    EXPECT_EQ(ownBatch(), batchOfTheSecondAccount()) << "the batch of an account without alliance";
    shot("switch-second-city");
    for (const char* badge : {"allianceBadge", "allianceHelpButton", "mailBadge", "chatBadge"})
        EXPECT_FALSE(command(std::string("find ") + badge)) << badge;

    // The alliance button leads to the join tab, asking for the alliance list.
    const size_t lists = sent(ALLIANCE_LIST);
    ASSERT_TRUE(command("press button_Alliance"));
    ASSERT_TRUE(until([&] { return sent(ALLIANCE_LIST) > lists; })) << "the join tab's list";
    if (shownSoon("freeMoneyPrompt:close")) {
        ASSERT_TRUE(command("press freeMoneyPrompt:close"));
    }
    ASSERT_TRUE(shownSoon("alliance:join41")) << "the join tab";
    EXPECT_FALSE(command("find alliance:hub0")) << "the Wolves' hub menu";
    EXPECT_FALSE(command("find btn_10")) << "the Wolves' main page";
    settleFew();
    shot("switch-second-join-tab");
    ASSERT_NO_FATAL_FAILURE(backToCity());

    // The war room asks for its rallies afresh and shows none.
    const size_t rallies = sent(WAR_MASS);
    ASSERT_TRUE(pressWhenShown(WAR_ROOM));
    ASSERT_TRUE(until([&] { return sent(WAR_MASS) > rallies; })) << "the war room's query";
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    EXPECT_FALSE(command("find " + ATTACK_ROW)) << "the first account's rally";
    shot("switch-second-war-room");
    ASSERT_NO_FATAL_FAILURE(backToCity());

    // The bookmark list is asked for afresh and is empty.
    const size_t marks = sent(BOOKMARKS);
    ASSERT_NO_FATAL_FAILURE(openBookmarks());
    ASSERT_TRUE(until([&] { return sent(BOOKMARKS) > marks; })) << "the bookmark list was not asked for";
    EXPECT_TRUE(shownSoon("collectNo")) << "the empty list's notice";
    EXPECT_FALSE(command("find " + FIRST_BOOKMARK)) << "the first account's bookmark";
    shot("switch-second-bookmarks");

    // Nothing the second account sent names the first one's alliance.
    for (size_t i = firstFrames; i < peer->frames().size(); ++i)
        EXPECT_NE(peer->frames()[i].protocol, ALLIANCE_HELP) << "a help request of the first account";
    ASSERT_NO_FATAL_FAILURE(endCleanly());
}

}  // namespace
}  // namespace e2e
