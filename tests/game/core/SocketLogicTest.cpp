// The reconnection cycle against the local test peer, on the virtual clock:
// the 5 s ticks with their progress, one attempt at a time, the give-up at
// the twelfth tick, and the ends of a cycle (the next city, a logout).

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/display/JButton.h"
#include "game/LoginOutManager.h"
#include "game/core/ShellFixture.h"
#include "game/core/session/LoginNetLogic.h"
#include "game/data/datas/march/MarchOwnerData.h"
#include "game/module/map/country/logic/CountryNetLogic.h"
#include "game/net/core/Protocol.h"
#include "peer/PeerFrames.h"
#include "peer/TestPeer.h"
#include "runtime/app/Log.h"
#include "runtime/net/Network.h"
#include "support/PeerPolling.h"

namespace {

using game::SocketLogic;
using testpeer::Role;

class SocketLogicTest : public shelltest::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        peer = std::make_unique<testpeer::TestPeer>();
        engine::GameConfig::SERVER_IP = "127.0.0.1";
        engine::GameConfig::SERVER_PORT = peer->port(Role::Entrance);
        engine::GameConfig::GAME_USERNAME = peer->options().account.userName;
        engine::GameConfig::GAME_USERPASS = peer->options().account.userPass;
        game::CountryNetLogic::enrollWithSocket();  // as the start-up does
        SocketLogic::getInstance().initialize();
        bus = std::make_unique<shelltest::BusLog>(std::vector<std::string>{
            game::EventType::CITY_INIT_COMPLETE, game::EventType::LOGIN_SHOW_MESSAGE});
    }
    void TearDown() override {
        EXPECT_TRUE(peer->faults().empty()) << peer->faults().front();
        bus.reset();
        ShellFixture::TearDown();
        peer.reset();
    }

    // Polls client and peer until `done` holds or about 5 s of real time have passed.
    bool pump(const std::function<bool()>& done) { return testsupport::pollUntil(*peer, done); }
    void settle() { testsupport::pollAWhile(*peer); }
    size_t cities() const {
        return std::count(bus->lines.begin(), bus->lines.end(), game::EventType::CITY_INIT_COMPLETE);
    }

    // Logged in with the city streamed; then the server drops the game connection.
    void loseConnection() {
        game::LoginNetLogic::getInstance().connectionToEntranceServer();
        ASSERT_TRUE(pump([&] { return cities() == 1; }));
        bus->clear();
        peer->latest(Role::Game)->close();
        ASSERT_TRUE(pump([&] { return SocketLogic::getInstance().running(); }));
    }

    std::unique_ptr<testpeer::TestPeer> peer;
    std::unique_ptr<shelltest::BusLog> bus;
};

TEST_F(SocketLogicTest, ElevenAttemptsFiveSecondsApartThenTheFatalDialog) {
    rt::LogCapture log;
    loseConnection();
    peer->stopListening(Role::Entrance);
    ASSERT_EQ(bus->loading.size(), 1u);
    EXPECT_EQ(bus->loading[0].message, "Reconnecting");
    EXPECT_EQ(bus->loading[0].progress, 0);
    EXPECT_TRUE(game::CommonNet::isReconnection);

    advance(4999);
    EXPECT_EQ(SocketLogic::getInstance().count(), 0u);
    for (uint32_t tick = 1; tick <= 11; ++tick) {
        advance(tick == 1 ? 1 : 5000);
        ASSERT_EQ(bus->loading.size(), tick + 1u);
        EXPECT_EQ(bus->loading.back().message, "Reconnecting...");
        EXPECT_DOUBLE_EQ(bus->loading.back().progress, tick / 12.0);
        // Each refused connect fails its own attempt, so the next tick tries again.
        ASSERT_TRUE(pump([&] { return log.count("SocketLogic: the attempt failed") == tick; })) << tick;
        EXPECT_FALSE(game::ErrorAlert::isOpen());
    }
    advance(5000);
    EXPECT_EQ(bus->loading.back().message, "Giving up");
    EXPECT_EQ(bus->loading.back().progress, 1);
    EXPECT_TRUE(log.contains("[ERROR] SocketLogic: reconnection given up"));
    EXPECT_FALSE(SocketLogic::getInstance().running());
    ASSERT_TRUE(game::ErrorAlert::isOpen());
    EXPECT_EQ(game::ErrorAlert::text(), "The connection is lost");

    advance(60000);
    settle();
    EXPECT_EQ(log.count("SocketLogic: the attempt failed"), 11u);
    EXPECT_EQ(SocketLogic::getInstance().count(), 12u);
    game::ErrorAlert::pressOk();
    EXPECT_TRUE(rt::NativeApplication::getInstance().exitRequested());
}

// An entrance that accepts and never answers keeps its attempt under way
// until the attempt times out; no second login is started over it.
TEST_F(SocketLogicTest, AnAttemptUnderWayIsNotCutOffByTheNextTick) {
    rt::LogCapture log;
    loseConnection();
    peer->silence(Role::Entrance, testpeer::PeerFrames::ENTRANCE);
    advance(5000);  // tick 1: attempt 1
    ASSERT_TRUE(pump([&] { return peer->frameCount(Role::Entrance, testpeer::PeerFrames::ENTRANCE) == 2; }));
    EXPECT_TRUE(SocketLogic::getInstance().attemptUnderWay());
    for (int tick = 2; tick <= 4; ++tick) {
        advance(5000);
        settle();
        EXPECT_EQ(peer->connectionCount(Role::Entrance), 2u) << tick;
    }
    EXPECT_EQ(log.count("SocketLogic: the previous attempt is still under way"), 3u);

    // 20 s after it began, at tick 5, the attempt is given up and a new one starts; this one answers.
    peer->setHandler(Role::Entrance, testpeer::PeerFrames::ENTRANCE,
                     peer->defaultHandler(Role::Entrance, testpeer::PeerFrames::ENTRANCE));
    advance(5000);
    ASSERT_TRUE(pump([&] { return cities() == 1; }));
    EXPECT_EQ(peer->connectionCount(Role::Entrance), 3u);
    EXPECT_EQ(SocketLogic::getInstance().count(), 5u);
    EXPECT_FALSE(SocketLogic::getInstance().running());
    EXPECT_FALSE(SocketLogic::getInstance().attemptUnderWay());
    EXPECT_FALSE(game::CommonNet::isReconnection);
    EXPECT_FALSE(bus->loading.back().isShow);
}

// A game server that keeps closing the connection fails one attempt each
// time; the count goes on, so the cycle still gives up at its twelfth tick.
TEST_F(SocketLogicTest, AServerThatKeepsClosingFailsAttemptsWithoutRestartingTheCount) {
    loseConnection();
    peer->setHandler(
        Role::Game, testpeer::PeerFrames::GAME_LOGIN,
        [](testpeer::PeerConnection& connection, const testpeer::ReceivedFrame&) { connection.close(); });
    for (uint32_t tick = 1; tick <= 11; ++tick) {
        advance(5000);
        ASSERT_TRUE(
            pump([&] { return peer->frameCount(Role::Game, testpeer::PeerFrames::GAME_LOGIN) == tick + 1; }));
        ASSERT_TRUE(pump([&] { return !SocketLogic::getInstance().attemptUnderWay(); })) << tick;
        EXPECT_EQ(SocketLogic::getInstance().count(), tick);
    }
    advance(5000);
    EXPECT_FALSE(SocketLogic::getInstance().running());
    EXPECT_TRUE(game::ErrorAlert::isOpen());
}

TEST_F(SocketLogicTest, ALogoutInTheMiddleOfTheCycleEndsIt) {
    loseConnection();
    peer->stopListening(Role::Entrance);
    advance(15000);                                 // three attempts
    game::LoginData::getInstance().kicking = true;  // as a kick 14 would have left it
    game::LoginData::getInstance().kickCode = 14;

    game::LoginOutManager::getInstance().loginOut();
    EXPECT_FALSE(SocketLogic::getInstance().running());
    EXPECT_FALSE(game::CommonNet::isReconnection);
    EXPECT_FALSE(game::LoginData::getInstance().kicking);
    EXPECT_EQ(game::LoginData::getInstance().kickCode, 0u);

    const size_t messages = bus->loading.size();
    advance(60000);
    settle();
    EXPECT_EQ(bus->loading.size(), messages);
    EXPECT_EQ(SocketLogic::getInstance().count(), 3u);
    EXPECT_FALSE(game::ErrorAlert::isOpen());
    EXPECT_FALSE(game::CommonNet::ENTRANCE_SOCKET);
    EXPECT_FALSE(game::CommonNet::GAME_SOCKET);

    // The next login's lost connection reconnects again; the logout forgot the
    // game password, which the next gateway login hands over afresh.
    peer->listen(Role::Entrance);
    game::CommonNet::isGameCreated = false;  // as the login button does
    engine::GameConfig::GAME_USERPASS = peer->options().account.userPass;
    loseConnection();
    EXPECT_TRUE(game::CommonNet::isReconnection);
}

// A login pressed while a cycle runs brings a first city: the cycle ends with it.
TEST_F(SocketLogicTest, TheFirstCityAfterALoginAlsoEndsARunningCycle) {
    loseConnection();
    peer->stopListening(Role::Entrance);
    advance(5000);
    game::CommonNet::isGameCreated = false;
    dispatch(game::EventType::CITY_INIT_COMPLETE);
    EXPECT_TRUE(game::CommonNet::isGameCreated);
    EXPECT_FALSE(SocketLogic::getInstance().running());
    EXPECT_FALSE(game::CommonNet::isReconnection);
    advance(60000);
    EXPECT_FALSE(game::ErrorAlert::isOpen());
}

// The replies that would release the request locks were lost with the connection.
TEST_F(SocketLogicTest, EveryCityStreamReleasesTheRequestLocks) {
    auto& locks = engine::ButtonCoolDownManager::getInstatnce();
    game::CommonNet::isGameCreated = true;
    for (bool reconnecting : {false, true}) {
        SCOPED_TRACE(reconnecting);
        locks.coolDown("time");
        locks.coolDown("ITEM_BUY");
        game::CommonNet::isReconnection = reconnecting;
        dispatch(game::EventType::CITY_INIT_COMPLETE);
        EXPECT_TRUE(locks.coolingFlags().empty());
    }
}

// The own marches came over the lost connection: they go, and the new one asks for them again.
TEST_F(SocketLogicTest, AReconnectionDropsTheOwnMarchesOfTheLostConnectionAndAsksAgain) {
    game::LoginNetLogic::getInstance().connectionToEntranceServer();
    ASSERT_TRUE(pump([&] { return cities() == 1; }));
    auto march = std::make_shared<game::MapMarchDataReceiveVo>();
    march->i64MarchID = game::UInt64(9500, 0);
    march->cMarchState = 1;
    ASSERT_TRUE(game::MarchOwnerData::getInstance().add(march));
    bus->clear();
    peer->latest(Role::Game)->close();
    ASSERT_TRUE(pump([&] { return SocketLogic::getInstance().running(); }));
    advance(5000);
    ASSERT_TRUE(pump([&] { return cities() == 1; })) << "no city after the reconnection";
    EXPECT_TRUE(game::MarchOwnerData::getInstance().ids().empty()) << "the march told before the drop stays";
    const auto asked = peer->frames(Role::Game, game::Protocol::MAP_MARCH_OPERATE);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].connection, 1u);
    EXPECT_EQ(asked[0].body()[0], 16) << "the own marches' query";
}

// A kicked player is not reconnected; a move to another server always is.
TEST_F(SocketLogicTest, AKickDecidesWhetherAClosedConnectionReconnects) {
    struct Case {
        bool kicking;
        uint32_t code;
        const char* loadingText;  // null: no cycle
    };
    for (const Case& c : {Case{false, 0, "Reconnecting"}, Case{true, 0, nullptr}, Case{true, 5, nullptr},
                          Case{true, 15, nullptr}, Case{true, 14, "Changing server"}}) {
        SCOPED_TRACE(c.code);
        game::InterFaceManager::getInstance().update(&game::IDataDispose::dataDispose);
        bus->clear();
        game::LoginData::getInstance().kicking = c.kicking;
        game::LoginData::getInstance().kickCode = c.code;
        SocketLogic::getInstance().tryReconnet();
        EXPECT_EQ(SocketLogic::getInstance().running(), c.loadingText != nullptr);
        if (c.loadingText) {
            ASSERT_EQ(bus->loading.size(), 1u);
            EXPECT_EQ(bus->loading[0].message, c.loadingText);
        } else {
            EXPECT_TRUE(bus->loading.empty());
        }
    }
}

}  // namespace

namespace {

// The entrance names a game server that refuses the connect: the attempt has
// failed at once, not only at its time-out, and the next tick tries again.
TEST_F(SocketLogicTest, ARefusedGameConnectFailsTheAttemptAtOnce) {
    loseConnection();
    peer->stopListening(Role::Game);
    advance(5000);
    ASSERT_TRUE(pump([&] { return peer->frameCount(Role::Entrance, testpeer::PeerFrames::ENTRANCE) == 2; }));
    ASSERT_TRUE(pump([&] { return !SocketLogic::getInstance().attemptUnderWay(); }));
    EXPECT_TRUE(SocketLogic::getInstance().running());
    EXPECT_FALSE(game::ErrorAlert::isOpen());

    peer->listen(Role::Game);
    advance(5000);
    ASSERT_TRUE(pump([&] { return cities() == 1; }));
    EXPECT_EQ(SocketLogic::getInstance().count(), 2u);
}

// A test that enrolls the map, as the start-up does, leaves nothing of it to the next: a fresh
// reconnection cycle calls no map of an earlier test.
TEST(SocketLogicResetTest, AFreshCycleForTestsCarriesNoMapHooksOfAnEarlierTest) {
    game::CountryNetLogic::enrollWithSocket();
    ASSERT_TRUE(SocketLogic::mapHooks.reconnected);
    SocketLogic::resetForTests();
    EXPECT_FALSE(SocketLogic::mapHooks.reconnected);
    EXPECT_FALSE(SocketLogic::mapHooks.serverMoved);
}

}  // namespace
