// A game server whose stream stalls or falls out of step: the session sees no
// complete frame for the silence limit, keep-alive replies included, and takes
// the connection-lost road into the reconnection cycle, which logs in again.

#include <gtest/gtest.h>

#include "SessionLoopback.h"
#include "engine/net/BaseSocket.h"
#include "engine/net/SocketCode.h"

namespace {

using namespace sessiontest;

struct StallCase {
    const char* name;
    bool oneByteASecond;  // the server trickles a byte a second into the frame it never finishes
};

class StalledStreamTest : public SessionLoopback, public ::testing::WithParamInterface<StallCase> {};

TEST_P(StalledStreamTest, SilenceBeyondTheLimitReconnects) {
    rt::LogCapture log;
    loginToCity();
    ASSERT_TRUE(pump([&] { return game::HeartBeat::getInstance().systemDate() != 0; }));
    const size_t keepAlives = framesOf(Role::Game, 5001);

    // A length field of 0xFFFF: the next 65533 bytes, the keep-alive replies among them, are one frame.
    ASSERT_TRUE(peer->sendTo(Role::Game, {0xFF, 0xFF, 0x89, 0x13}));
    // Every frame sent before it has arrived once the splitter waits for that body.
    ASSERT_TRUE(pump([&] {
        auto code = std::dynamic_pointer_cast<engine::SocketCode>(game::CommonNet::GAME_SOCKET->code());
        return code && code->pendingLength() == 0xFFFF - 2;
    }));
    const int64_t limit = engine::GameConfig::SILENCE_LIMIT_MS;
    int64_t silent = 0;
    while (!game::SocketLogic::getInstance().running() && silent < 2 * limit) {
        advance(1000);
        silent += 1000;
        if (GetParam().oneByteASecond) {
            ASSERT_TRUE(peer->sendTo(Role::Game, {0x00}));
        }
        settle();
    }
    EXPECT_EQ(silent, limit);
    EXPECT_TRUE(game::SocketLogic::getInstance().running());
    EXPECT_TRUE(log.contains("no complete frame for " + std::to_string(limit) + " ms"));
    // The keep-alive went on and was answered, but no reply got through.
    EXPECT_GT(framesOf(Role::Game, 5001), keepAlives);
    ASSERT_TRUE(pump([&] { return peer->latest(Role::Game)->clientClosed(); }));

    advance(static_cast<int64_t>(game::SocketLogic::RECONNET_DELAY_MS));
    ASSERT_TRUE(pump([&] { return bus->count(game::EventType::CITY_INIT_COMPLETE) == 2; }));
    EXPECT_FALSE(game::SocketLogic::getInstance().running());
    EXPECT_EQ(framesOf(Role::Game, 1001), 2u);
}

INSTANTIATE_TEST_SUITE_P(Servers, StalledStreamTest,
                         ::testing::Values(StallCase{"Wedged", false}, StallCase{"OneByteASecond", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
