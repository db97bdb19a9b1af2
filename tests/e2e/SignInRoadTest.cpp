#include <gtest/gtest.h>

#include "E2EFixture.h"
#include "peer/PeerFrames.h"
#include "peer/Wire.h"
#include "support/RenderTestSupport.h"

namespace e2e {
namespace {

using testpeer::Role;

// A probe inside the start button, clear of its label.
constexpr int BUTTON_PROBE_X = 440, BUTTON_PROBE_Y = 470;
// The start button's place on the 1136 x 640 stage: centred, its lower edge
// 100 pixels above the bottom.
constexpr double START_X = 568, START_Y = 530;

bool golden(uint32_t rgba) {
    const uint32_t r = rgba >> 24, g = (rgba >> 16) & 0xff, b = (rgba >> 8) & 0xff;
    return r > 180 && g > 130 && b < 110;
}

class SignInRoadTest : public E2ETest {
protected:
    // Signs in and waits for the whole batch on the first game connection.
    void toTheCity() {
        ASSERT_NO_FATAL_FAILURE(signIn());
        ASSERT_TRUE(until([&] { return batchSent(0); })) << "the initial batch did not go out";
        ASSERT_TRUE(settle());
    }
};

TEST_F(SignInRoadTest, FromStartUpToTheStreamedCity) {
    startClient();
    ASSERT_TRUE(until([&] { return client->find("the login screen is shown").has_value(); }));
    EXPECT_TRUE(peer->frames().empty());
    rt::PixelData login = shot("login");
    ASSERT_GT(login.width, 0);
    EXPECT_TRUE(golden(login.pixel(BUTTON_PROBE_X, BUTTON_PROBE_Y))) << "no start button on the login screen";

    // A tap in stage units, which on this stage are pixels.
    ASSERT_TRUE(command("tap " + std::to_string(START_X) + " " + std::to_string(START_Y)));
    ASSERT_TRUE(until([&] { return batchSent(0); })) << "the initial batch did not go out";
    ASSERT_TRUE(settle());

    // The entrance: 101 exactly, with the first counter and its check value.
    auto entrance = peer->frames(Role::Entrance, testpeer::PeerFrames::ENTRANCE);
    ASSERT_EQ(entrance.size(), 1u);
    EXPECT_EQ(entrance[0].bytes,
              (std::vector<uint8_t>{0x0c, 0x00, 0x65, 0x00, 0x00, 0x00, 0x00, 0x00, 0x6d, 0x21, 0x3d, 0x73}));

    // The game server: the account's login, the city selection, then the batch.
    auto login1001 = peer->frames(Role::Game, testpeer::PeerFrames::GAME_LOGIN);
    ASSERT_EQ(login1001.size(), 1u);
    testpeer::WireReader account(login1001[0].body());
    EXPECT_EQ(account.fixedStr(64), peer->options().account.userName);
    EXPECT_EQ(account.fixedStr(128), peer->options().account.userPass);
    auto select = peer->frames(Role::Game, testpeer::PeerFrames::SELECT_CITY);
    ASSERT_EQ(select.size(), 1u);
    testpeer::WireReader city(select[0].body());
    EXPECT_EQ(city.u16(), 1);
    EXPECT_EQ(city.u16(), 0);
    EXPECT_EQ(city.u32(), peer->options().account.cities.front().cityId);
    EXPECT_EQ(batchOn(requestsAfterCitySelection(0)), expectedBatch());
    EXPECT_TRUE(peer->faults().empty()) << peer->faults().front();

    // With the city laid out, the tutorial's progress is asked for (5007,
    // action 1, record 10001); the sample account's tutorial is over.
    ASSERT_TRUE(until([&] { return !peer->frames(Role::Game, testpeer::PeerFrames::USER_TMP_DATA).empty(); }))
        << "the tutorial progress was not asked for";
    auto tutorialFrames = peer->frames(Role::Game, testpeer::PeerFrames::USER_TMP_DATA);
    testpeer::WireReader tutorial(tutorialFrames[0].body());
    EXPECT_EQ(tutorial.u16(), 1);
    EXPECT_EQ(tutorial.u16(), 0);
    EXPECT_EQ(tutorial.u32(), 10001u);
    ASSERT_TRUE(settle());

    // The client took every answer, and left the login screen and the
    // loading scene for the game.
    EXPECT_FALSE(client->find("[ERROR] frame").has_value()) << *client->find("[ERROR] frame");
    rt::PixelData game = shot("game");
    ASSERT_GT(game.width, 0);
    EXPECT_FALSE(golden(game.pixel(BUTTON_PROBE_X, BUTTON_PROBE_Y))) << "the start button is still shown";
    for (auto [x, y] : {std::pair{100, 300}, std::pair{568, 200}, std::pair{1000, 100}})
        EXPECT_FALSE(testsupport::colorNear(game.pixel(x, y), login.pixel(x, y), 8))
            << "the loading scene still shows at " << x << "," << y;
    ASSERT_NO_FATAL_FAILURE(quitCleanly());
}

TEST_F(SignInRoadTest, AClosedGameConnectionIsReconnectedThroughTheEntrance) {
    ASSERT_NO_FATAL_FAILURE(toTheCity());
    peer->latest(Role::Game)->close();
    ASSERT_TRUE(until([&] { return batchSent(1); })) << "no second city after the reconnection";
    EXPECT_EQ(peer->frameCount(Role::Entrance, testpeer::PeerFrames::ENTRANCE), 2u);
    EXPECT_EQ(peer->frameCount(Role::Game, testpeer::PeerFrames::GAME_LOGIN), 2u);
    EXPECT_EQ(batchOn(requestsAfterCitySelection(1)), expectedBatch());
    EXPECT_TRUE(peer->faults().empty()) << peer->faults().front();
    ASSERT_TRUE(settle());
    ASSERT_NO_FATAL_FAILURE(quitCleanly());
}

TEST_F(SignInRoadTest, MalformedFramesAreRefusedAndABrokenStreamReconnects) {
    ASSERT_NO_FATAL_FAILURE(toTheCity());
    const size_t from = client->lines().size();
    using testpeer::FrameWriter;
    // A body shorter than its layout, then a count larger than the body.
    ASSERT_TRUE(peer->sendTo(Role::Game, FrameWriter(testpeer::PeerFrames::RESOURCES).u16(2).bytes()));
    ASSERT_TRUE(peer->sendTo(Role::Game,
                             FrameWriter(testpeer::PeerFrames::RESOURCES).u32(2).u32(0).u32(1000).bytes()));
    ASSERT_TRUE(peer->sendTo(
        Role::Game, FrameWriter(testpeer::PeerFrames::ITEM_EFFECT).u16(2).u16(0).u32(1).u32(50000).bytes()));
    ASSERT_TRUE(until([&] {
        size_t errors = 0;
        for (size_t i = from; i < client->lines().size(); ++i)
            if (client->lines()[i].find("[ERROR]") != std::string::npos) ++errors;
        return errors >= 3;
    })) << "the malformed frames were not refused";
    ASSERT_TRUE(settle());
    EXPECT_EQ(peer->frameCount(Role::Entrance, testpeer::PeerFrames::ENTRANCE), 1u)
        << "a refused frame broke the session";

    // A length field below 4 leaves the stream without frame bounds.
    ASSERT_TRUE(peer->sendTo(Role::Game, {0x03, 0x00, 0x01, 0x02, 0x03, 0x04}));
    ASSERT_TRUE(until([&] { return batchSent(1); })) << "no second city after the broken stream";
    EXPECT_EQ(batchOn(requestsAfterCitySelection(1)), expectedBatch());
    ASSERT_TRUE(settle());
    ASSERT_NO_FATAL_FAILURE(quitCleanly());
}

}  // namespace
}  // namespace e2e
