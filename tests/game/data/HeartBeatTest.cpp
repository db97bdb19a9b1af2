// The game clock: the one-second tick follows frame time, the clock follows
// the server's time and the millisecond counter, and the keep-alive goes out
// every 6000 clock ticks after the last synchronisation.

#include <gtest/gtest.h>

#include <climits>

#include "game/core/ShellFixture.h"
#include "game/core/session/SystemInitCompleteReceive.h"
#include "game/data/CityData.h"
#include "game/data/VIPLogic.h"
#include "game/net/support/LoopbackGameConnection.h"
#include "peer/PeerFrames.h"
#include "runtime/anim/Juggler.h"
#include "runtime/app/Log.h"
#include "runtime/codec/ByteArray.h"

namespace {

using game::HeartBeat;
using testpeer::PeerFrames;

constexpr int64_t kServerTime = 1767225600000;
// The device's clock, a day behind the server's.
constexpr int64_t kDeviceTime = kServerTime - 86400000;

class HeartBeatTest : public shelltest::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        rt::Clock::resetForTests(10000);
    }
    void TearDown() override {
        ShellFixture::TearDown();
        rt::Clock::resetForTests();
    }
    // A reply as the registry hands it to the reader: the body after the id.
    static void feed(const std::vector<uint8_t>& frame) {
        game::SystemInitCompleteReceive reader;
        rt::ByteArray body(std::vector<uint8_t>(frame.begin() + 4, frame.end()), rt::Endian::Little);
        reader.processor(body);
    }
    // The action of every 5001 request the server received.
    static std::vector<uint32_t> keepAlives(const nettest::LoopbackGameConnection& server, size_t atLeast) {
        std::vector<uint32_t> actions;
        for (const auto& frame : server.frames(atLeast))
            if (frame.size() >= 6 && (frame[2] | frame[3] << 8) == 5001)
                actions.push_back(frame[4] | frame[5] << 8);
        return actions;
    }
};

TEST_F(HeartBeatTest, TheOneSecondTickFollowsFrameTimeAndDropsTheExcess) {
    auto juggler = std::make_shared<rt::Juggler>();
    engine::StageConstants::juggler = juggler;
    HeartBeat::getInstance();  // joins the frame juggler as it is made
    int ticks = 0;
    rt::ScopedListener listener = engine::Pools::eventDispatcher->addEventListener(
        game::EventType::TIME_UP_ONE_SECOUND, [&](rt::Event&) { ++ticks; });

    struct Step {
        double frame;
        int ticksAfter;
    };
    // 0.6 s frames tick after the second and the fourth: 0.2 s over each second is lost.
    for (const Step& step : {Step{0.6, 0}, Step{0.6, 1}, Step{0.6, 1}, Step{0.6, 2}, Step{0.3, 2},
                             Step{0.7, 3}, Step{0, 3}, Step{-5, 3}, Step{2.5, 4}, Step{0.99, 4}}) {
        juggler->advanceTime(step.frame);
        EXPECT_EQ(ticks, step.ticksAfter) << "after a frame of " << step.frame;
    }
    // Time without frames ticks nothing.
    advance(10000);
    EXPECT_EQ(ticks, 4);

    // A clock made afresh leaves the juggler: the old one is never advanced again.
    HeartBeat::resetForTests();
    juggler->advanceTime(1);
    EXPECT_EQ(ticks, 4);
}

TEST_F(HeartBeatTest, TheClockStaysAtTheDevicesTimeUntilTheServerTimeAndThenFollowsTheCounter) {
    rt::Clock::setWallMillisForTests(kDeviceTime);
    EXPECT_EQ(HeartBeat::getInstance().systemDate(), kDeviceTime);
    advance(5000);
    EXPECT_EQ(HeartBeat::getInstance().systemDate(), kDeviceTime);
    EXPECT_FALSE(HeartBeat::getInstance().synchronised());

    // A refused reply and a reply of another action leave the clock alone.
    feed(PeerFrames::systemReply(1, 7));
    feed(PeerFrames::systemReply(2, 0));
    EXPECT_EQ(HeartBeat::getInstance().systemDate(), kDeviceTime);
    EXPECT_FALSE(HeartBeat::getInstance().synchronised());

    feed(PeerFrames::serverTime(kServerTime));
    EXPECT_TRUE(HeartBeat::getInstance().synchronised());
    EXPECT_EQ(HeartBeat::getInstance().systemDate(), kServerTime);
    advance(1);
    EXPECT_EQ(HeartBeat::getInstance().systemDate(), kServerTime + 1);
    advance(2500);
    EXPECT_EQ(HeartBeat::getInstance().systemDate(), kServerTime + 2501);
    // Between two ticks a reader already sees the counter's time.
    rt::Clock::advanceMs(3);
    EXPECT_EQ(HeartBeat::getInstance().systemDate(), kServerTime + 2504);

    // A new synchronisation replaces the time.
    feed(PeerFrames::serverTime(kServerTime + 100000));
    advance(10);
    EXPECT_EQ(HeartBeat::getInstance().systemDate(), kServerTime + 100010);
}

TEST_F(HeartBeatTest, BeforeTheServerTimeAPastVipEndTimeIsNotActive) {
    rt::Clock::setWallMillisForTests(kDeviceTime);
    auto player = std::make_shared<game::PlayerVo>();
    player->vipEndTime = static_cast<uint32_t>(kDeviceTime / 1000) - 60;  // ended a minute ago
    game::CityData::player = player;
    EXPECT_FALSE(game::VIPLogic::getInstance().isVipActivity());
    EXPECT_FALSE(game::VIPLogic::getInstance().isVip());
    player->vipEndTime = static_cast<uint32_t>(kDeviceTime / 1000) + 60;
    EXPECT_TRUE(game::VIPLogic::getInstance().isVipActivity());
    game::CityData::resetForTests();
}

TEST_F(HeartBeatTest, ACounterThatWrapsBackMovesNoTimeForThatTick) {
    // The signed 32-bit counter wraps after about 24.8 days of running.
    rt::Clock::resetForTests(int64_t{INT32_MAX} - 4);
    HeartBeat::getInstance().setSeverTime(kServerTime);
    advance(4);  // up to the largest counter value
    EXPECT_EQ(HeartBeat::getInstance().systemDate(), kServerTime + 4);
    advance(1);  // the counter jumps back to its lowest value: that tick adds nothing
    EXPECT_EQ(HeartBeat::getInstance().systemDate(), kServerTime + 4);
    advance(10);  // and the clock runs on from there
    EXPECT_EQ(HeartBeat::getInstance().systemDate(), kServerTime + 14);
}

TEST_F(HeartBeatTest, TheKeepAliveGoesOutEvery6000TicksWhileTheGameConnectionIsOpen) {
    nettest::LoopbackGameConnection server;
    HeartBeat::getInstance().setSeverTime(kServerTime);
    advance(5999);
    EXPECT_TRUE(server.frames(0).empty());
    advance(1);
    EXPECT_EQ(keepAlives(server, 1), (std::vector<uint32_t>{1}));
    advance(6000);
    EXPECT_EQ(keepAlives(server, 2), (std::vector<uint32_t>{1, 1}));

    // The answer synchronises again and restarts the count.
    advance(3000);
    feed(PeerFrames::serverTime(kServerTime + 20000));
    advance(5999);
    EXPECT_EQ(keepAlives(server, 2).size(), 2u);
    advance(1);
    EXPECT_EQ(keepAlives(server, 3).size(), 3u);

    // Without the game connection the keep-alive is skipped; the count goes on.
    server.drop();
    advance(6000);
    EXPECT_EQ(keepAlives(server, 3).size(), 3u);
    EXPECT_EQ(HeartBeat::getInstance().systemDate(), kServerTime + 32000);
}

}  // namespace
