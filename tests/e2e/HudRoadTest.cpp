// The main HUD over the home city in the headless client at the three
// aspect classes a player meets, against the peer's sample chests, badges
// and sign-in days. Set SARNHOLT_TEST_SHOTS to a folder to keep the pictures.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "E2EFixture.h"
#include "Screen.h"
#include "peer/PeerEconomy.h"
#include "peer/PeerFrames.h"
#include "support/RenderTestSupport.h"

namespace e2e {
namespace {

class HudRoadTest : public E2ETest, public ::testing::WithParamInterface<Screen> {};

TEST_P(HudRoadTest, TheHudStandsOverTheCity) {
    const Screen& screen = GetParam();
    testpeer::PeerEconomy economy(*peer, *playerState);
    economy.giveSampleAccount(static_cast<uint32_t>(peerOptions().serverTimeMs / 1000));
    startClient(screen.width, screen.height);
    ASSERT_TRUE(awaitLine("the login screen is shown"));
    ASSERT_TRUE(command("press startButton"));
    ASSERT_TRUE(awaitLine("the game layer is shown")) << "the game layer was not shown";
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(settle());
    rt::PixelData hud = shot(std::string("hud-") + screen.name);
    ASSERT_EQ(hud.width, screen.width);
    ASSERT_EQ(hud.height, screen.height);
    // No free-gold award taken yet: the button asks for ten alliances to join
    // and the dialog offers what the peer answered.
    ASSERT_TRUE(command("press freeCashButton"));
    ASSERT_TRUE(until([&] { return peer->frameCount(testpeer::Role::Game, 5107) == 1; }));
    EXPECT_EQ(bodyOf(peer->frames(testpeer::Role::Game, 5107)[0]),
              (std::vector<uint8_t>{10, 0, 0, 0, 0, 0, 0, 0}));
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(settle());
    shot(std::string("hud-freeGold-") + screen.name);
    if (auto error = client->find("[ERROR] frame")) ADD_FAILURE() << client->lines()[*error];
    ASSERT_NO_FATAL_FAILURE(quitCleanly());
}

// The opening-gifts button opens the opening-activity panel with its four
// tabs (charging is on and the peer offers the first-charge gift pack); each
// tab is drawn, the sign-in tab shows the awards from the day count the peer
// answered, and a prize tap shows it in a pop-up.
class HudPanelsTest : public E2ETest, public ::testing::WithParamInterface<Screen> {};

TEST_P(HudPanelsTest, TheOpeningActivityPanelShowsTheSignInDaysThePeerAnswered) {
    const Screen& screen = GetParam();
    testpeer::PeerEconomy economy(*peer, *playerState);
    const auto now = static_cast<uint32_t>(peerOptions().serverTimeMs / 1000);
    economy.giveSampleAccount(now);
    testpeer::PeerOffers::Offer firstCharge;
    firstCharge.id = 1001;  // the first-charge pack the sample language names
    firstCharge.startTime = now - 3600;
    firstCharge.endTime = now + 30 * 86400;
    firstCharge.data1 = 6;
    economy.offers.packs.push_back(firstCharge);
    economy.rankings.effects.push_back({888888, 1, 730001, "Ragnhild", "SH"});
    startClient(screen.width, screen.height);
    ASSERT_TRUE(awaitLine("the login screen is shown"));
    ASSERT_TRUE(command("press startButton"));
    ASSERT_TRUE(awaitLine("the game layer is shown")) << "the game layer was not shown";
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(settle());
    const size_t before = client->lines().size();
    ASSERT_TRUE(command("press openServiceButton"));
    const std::optional<size_t> panel = awaitLine("the opening-activity panel is open with 4 tabs", before);
    ASSERT_TRUE(panel) << "the opening-gifts button opened no panel of four tabs";
    const std::string name = std::string("-") + screen.name;
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    shot("activity-firstCharge" + name);
    ASSERT_TRUE(command("press firstChargeGift2"));
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    shot("activity-firstChargeContents" + name);
    ASSERT_TRUE(command("press FirstItemAlertRender.confirm"));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(settle());

    ASSERT_TRUE(command("press activityInfo.totalCharge"));
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    shot("activity-totalCharge" + name);

    ASSERT_TRUE(command("press activityInfo.signAwardPage"));
    ASSERT_TRUE(
        awaitLine("the sign-in awards are shown from day " + std::to_string(economy.daily.totalDays), before))
        << "the sign-in tab did not show the peer's day count";
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    shot("activity-signAward" + name);
    ASSERT_TRUE(command("press signAwardPrize0_0"));
    // Day 3 of the sample prizes opens with the divine blade.
    ASSERT_TRUE(awaitLine("the sign-in prize 730001 x 1 is shown", before))
        << "the prize tap showed no pop-up";
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(settle());
    shot("activity-signAwardPrize" + name);
    ASSERT_TRUE(command("press SignAwardItemAlertRender.confirm"));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(settle());

    ASSERT_TRUE(command("press activityInfo.godWeapon"));
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(settle());
    shot("activity-godWeapon" + name);
    if (auto error = client->find("[ERROR]", before)) ADD_FAILURE() << client->lines()[*error];
    ASSERT_NO_FATAL_FAILURE(quitCleanly());
}

INSTANTIATE_TEST_SUITE_P(E2E, HudRoadTest,
                         ::testing::Values(Screen{"PhoneLandscape", 1136, 640}, Screen{"Phone3to2", 960, 640},
                                           Screen{"PhonePortrait", 800, 1280}, Screen{"Tablet", 2048, 1536}),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(E2E, HudPanelsTest,
                         ::testing::Values(Screen{"PhoneLandscape", 1136, 640},
                                           Screen{"PhonePortrait", 800, 1280}, Screen{"Tablet", 2048, 1536}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
