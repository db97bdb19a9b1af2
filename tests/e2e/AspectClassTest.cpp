// The headless road at the three aspect classes a player meets: the login
// screen fills the window, its start button is found and pressed by name,
// and the game layer replaces the loading scene.

#include <gtest/gtest.h>

#include <ostream>

#include "E2EFixture.h"
#include "Screen.h"
#include "peer/PeerFrames.h"
#include "support/RenderTestSupport.h"

namespace e2e {
namespace {

bool black(uint32_t rgba) {
    return (rgba >> 8) == 0;
}

// Points near the window's edges and corners, clear of the notice band
// and the version text along the bottom.
std::vector<std::pair<int, int>> edgeProbes(const rt::PixelData& picture) {
    const int w = picture.width, h = picture.height;
    return {{2, 2}, {w / 2, 2}, {w - 3, 2}, {2, h / 2}, {w - 3, h / 2}, {w / 2, h / 3}};
}

class AspectClassTest : public E2ETest, public ::testing::WithParamInterface<Screen> {};

TEST_P(AspectClassTest, FromTheLoginScreenToTheGameLayerThroughTheStartButton) {
    const Screen& screen = GetParam();
    startClient(screen.width, screen.height);
    ASSERT_TRUE(awaitLine("the login screen is shown")) << "the login screen was not shown";
    rt::PixelData login = shot(std::string("login-") + screen.name);
    ASSERT_EQ(login.width, screen.width);
    ASSERT_EQ(login.height, screen.height);
    // The loading scene's background covers the window: no black band anywhere.
    for (auto [x, y] : edgeProbes(login))
        EXPECT_FALSE(black(login.pixel(x, y))) << "black at " << x << "," << y << " of the login screen";

    // Found by name, wherever this stage puts it; the press starts the sign-in.
    ASSERT_TRUE(command("press startButton"));
    ASSERT_TRUE(awaitLine("the game layer is shown")) << "the game layer was not shown";
    EXPECT_EQ(peer->frameCount(testpeer::Role::Game, testpeer::PeerFrames::GAME_LOGIN), 1u);
    rt::PixelData game = shot(std::string("game-") + screen.name);
    ASSERT_EQ(game.width, screen.width);
    for (auto [x, y] : edgeProbes(game))
        EXPECT_FALSE(testsupport::colorNear(game.pixel(x, y), login.pixel(x, y), 8))
            << "the loading scene still shows at " << x << "," << y;
    EXPECT_FALSE(client->find("[ERROR] frame").has_value()) << *client->find("[ERROR] frame");
    // The peer answered every query of the start-up.
    for (const std::string& line : peerLog) EXPECT_EQ(line.find("no answer to"), std::string::npos) << line;
    ASSERT_NO_FATAL_FAILURE(quitCleanly());
}

INSTANTIATE_TEST_SUITE_P(E2E, AspectClassTest,
                         ::testing::Values(Screen{"PhoneLandscape", 1136, 640},
                                           Screen{"PhonePortrait", 800, 1280}, Screen{"Tablet", 2048, 1536}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
