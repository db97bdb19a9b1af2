// The main HUD over the home city in the headless client at the three
// aspect classes a player meets, against the peer's sample chests, badges
// and sign-in days. Set SARNHOLT_TEST_SHOTS to a folder to keep the pictures.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "E2EFixture.h"
#include "peer/PeerEconomy.h"
#include "peer/PeerFrames.h"
#include "support/RenderTestSupport.h"

namespace e2e {
namespace {

struct Screen {
    const char* name;
    int width, height;
};

void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.width << "x" << screen.height;
}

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
    if (auto error = client->find("[ERROR] frame")) ADD_FAILURE() << client->lines()[*error];
    ASSERT_NO_FATAL_FAILURE(quitCleanly());
}

// The opening-gifts button opens the opening-activity panel; its sign-in tab
// shows the awards from the day count the peer answered.
class HudPanelsTest : public E2ETest {};

TEST_F(HudPanelsTest, TheOpeningActivityPanelShowsTheSignInDaysThePeerAnswered) {
    testpeer::PeerEconomy economy(*peer, *playerState);
    economy.giveSampleAccount(static_cast<uint32_t>(peerOptions().serverTimeMs / 1000));
    startClient();
    ASSERT_TRUE(awaitLine("the login screen is shown"));
    ASSERT_TRUE(command("press startButton"));
    ASSERT_TRUE(awaitLine("the game layer is shown")) << "the game layer was not shown";
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(settle());
    const size_t before = client->lines().size();
    ASSERT_TRUE(command("press openServiceButton"));
    const std::optional<size_t> panel = awaitLine("the opening-activity panel is open", before);
    ASSERT_TRUE(panel) << "the opening-gifts button opened no panel";
    ASSERT_TRUE(command("press activityInfo.signAwardPage"));
    ASSERT_TRUE(
        awaitLine("the sign-in awards are shown from day " + std::to_string(economy.daily.totalDays), before))
        << "the sign-in tab did not show the peer's day count";
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    shot("hud-openingActivity");
    if (auto error = client->find("[ERROR] frame")) ADD_FAILURE() << client->lines()[*error];
    ASSERT_NO_FATAL_FAILURE(quitCleanly());
}

INSTANTIATE_TEST_SUITE_P(E2E, HudRoadTest,
                         ::testing::Values(Screen{"PhoneLandscape", 1136, 640},
                                           Screen{"PhonePortrait", 800, 1280}, Screen{"Tablet", 2048, 1536}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
