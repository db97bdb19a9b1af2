// The login road against the local test peer over 127.0.0.1: entrance, game
// login, city selection and the city stream, then the running session's
// kicks, server closes and the reconnection cycle.

#include <gtest/gtest.h>

#include "SessionLoopback.h"
#include "game/interfaces/ICountryClear.h"
#include "game/interfaces/IDataDispose.h"
#include "game/module/hero/logic/HeroNetLogic.h"
#include "peer/Wire.h"

namespace {

using namespace sessiontest;

// The body of a recorded client frame.
Bytes bodyOf(const testpeer::ReceivedFrame& frame) {
    // The result is held in a variable so that begin and end belong to the same object.
    auto body = frame.body();
    return Bytes(body.begin(), body.end());
}

// The action word of each recorded 5001 and 5004 request, in order.
std::vector<std::string> batchOf(const testpeer::TestPeer& peer) {
    std::vector<std::string> out;
    for (const auto& f : peer.frames()) {
        // Other protocols are skipped before the body is read, since the action is taken to be its
        // first 16-bit value. A 5001 frame with action 102 becomes "5001/102".
        if (f.protocol != 5001 && f.protocol != 5004) continue;
        testpeer::WireReader body(f.body());
        out.push_back(std::to_string(f.protocol) + "/" + std::to_string(body.u16()));
    }
    return out;
}

// Adds nothing to SessionLoopback but a suite name. Data goes over real local connections, so
// tests wait for it with pump() or settle(), while the client's delays pass only as a test calls
// advance().
class LoginRoadTest : public SessionLoopback {};

TEST_F(LoginRoadTest, TheRoadRunsFromTheEntranceToTheCityAndTheInitialRequests) {
    loginToCity();
    // The city can be complete before the server time has arrived, and the clock check at the end
    // needs that answer.
    ASSERT_TRUE(pump([&] { return game::HeartBeat::getInstance().synchronised(); }));

    // The entrance: one 12-byte request 101 with counter 0, then the move to the game server.
    auto entrance = peer->frames(Role::Entrance, 101);
    ASSERT_EQ(entrance.size(), 1u);
    const auto& check = peer->options().check;
    // Length 12, protocol 101, counter 0 and the check value, each with its low byte first. The
    // header is the whole frame, as this request has no body.
    EXPECT_EQ(entrance[0].bytes,
              (Bytes{12, 0, 101, 0, 0, 0, 0, 0, static_cast<uint8_t>(check.checkValue(101, 0)),
                     static_cast<uint8_t>(check.checkValue(101, 0) >> 8),
                     static_cast<uint8_t>(check.checkValue(101, 0) >> 16),
                     static_cast<uint8_t>(check.checkValue(101, 0) >> 24)}));
    EXPECT_EQ(engine::GameConfig::SERVER_LINE, 1u);
    EXPECT_EQ(engine::GameConfig::GAME_SERVER_IP, "127.0.0.1");
    EXPECT_EQ(engine::GameConfig::GAME_SERVER_PORT, peer->port(Role::Game));
    // The entrance connection is given up on the way, so only the game server's socket is left
    // once the city stands.
    EXPECT_FALSE(game::CommonNet::ENTRANCE_SOCKET);
    EXPECT_TRUE(game::CommonNet::GAME_SOCKET);

    // The game login: a 204-byte frame, the account in 64 bytes and the password in 128.
    auto login = peer->frames(Role::Game, 1001);
    ASSERT_EQ(login.size(), 1u);
    EXPECT_EQ(login[0].bytes.size(), 204u);
    // The 204 bytes less the 12 of the header leave 192. The buffer starts zeroed, so the
    // comparison also requires zeros behind "player" at 0 and "secret" at 64.
    Bytes expectedLogin(192, 0);
    std::string name = "player", pass = "secret";
    std::copy(name.begin(), name.end(), expectedLogin.begin());
    std::copy(pass.begin(), pass.end(), expectedLogin.begin() + 64);
    EXPECT_EQ(bodyOf(login[0]), expectedLogin);

    // The only city is selected.
    auto select = peer->frames(Role::Game, 1002);
    ASSERT_EQ(select.size(), 1u);
    EXPECT_EQ(bodyOf(select[0]), (Bytes{1, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0}));

    // The city stream reached the city state and ended in one "cityInitComplete".
    ASSERT_TRUE(game::CityData::player);
    EXPECT_EQ(game::CityData::player->id, 1u);
    ASSERT_TRUE(game::CityData::cityDataFull);
    const auto& slots = game::CityData::cityDataFull->buildData;
    // Stops the test on a wrong size, because the lines below index up to slot 2.
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(slots[1].id.value(), 1002u);
    EXPECT_EQ(slots[1].type, 19u);
    EXPECT_EQ(slots[1].level, 2u);
    EXPECT_EQ(slots[1].index, 5u);
    EXPECT_EQ(slots[2].status, 1u);
    EXPECT_EQ(bus->count(game::EventType::CITY_INIT_COMPLETE), 1u);
    EXPECT_TRUE(game::CommonNet::isGameCreated);

    // The initial requests, in order; the first one's answer set the server clock.
    EXPECT_EQ(batchOf(*peer), (std::vector<std::string>{"5001/1", "5001/2", "5001/102", "5001/103", "5004/2",
                                                        "5001/1000", "5001/1001"}));
    EXPECT_EQ(game::HeartBeat::getInstance().systemDate(),
              static_cast<int64_t>(peer->options().serverTimeMs));
    EXPECT_FALSE(game::ErrorAlert::isOpen());
}

TEST_F(LoginRoadTest, TheCounterRunsOnAcrossBothConnections) {
    loginToCity();
    // The first batch holds six 5001 requests and one 5004, and it ends with a 5001. Once the
    // sixth has arrived, the 5004 sent before it has arrived too.
    ASSERT_TRUE(pump([&] { return peer->frameCount(Role::Game, 5001) == 6; }));
    uint32_t expected = 0;
    // The entrance request carries 0, and the game login, though sent on a new connection, must go
    // on with 1.
    for (const auto& f : peer->frames()) EXPECT_EQ(f.counter, expected++) << f.protocol;
    // After the loop expected equals the number of frames received, so a frame that was counted
    // but never arrived would show here.
    EXPECT_EQ(game::SendActionManager::getInstance().sendPackageCount, expected);
}

TEST_F(LoginRoadTest, NoByteOfThePasswordReachesTheLog) {
    rt::LogCapture log;
    // Client and peer get the same password in one statement, so that the login succeeds and the
    // whole road has its chance to log.
    engine::GameConfig::GAME_USERPASS = peer->options().account.userPass = "Tr0ub4dor&3";
    loginToCity();
    // Only the beginning of the password is searched for, so a line that cuts it off before "&3"
    // is found as well.
    for (const auto& line : log.lines()) EXPECT_EQ(line.find("Tr0ub4dor"), std::string::npos) << line;
}

TEST_F(LoginRoadTest, TheKeepAliveFollowsTheServerTimeEverySixSeconds) {
    loginToCity();
    ASSERT_TRUE(pump([&] { return game::HeartBeat::getInstance().synchronised(); }));
    // The first batch already sent several 5001 requests, so the keep-alive is measured as one
    // more than this count.
    const size_t before = peer->frameCount(Role::Game, 5001);
    advance(5999);
    // Gives a request sent too early the time to arrive; without it the unchanged count would
    // prove nothing.
    settle();
    EXPECT_EQ(peer->frameCount(Role::Game, 5001), before);
    advance(1);
    ASSERT_TRUE(pump([&] { return peer->frameCount(Role::Game, 5001) == before + 1; }));
    // The newest frame must be the keep-alive. Its action 1 is also that of the batch's first
    // request, whose answer sets the clock.
    testpeer::WireReader body(peer->frames().back().body());
    EXPECT_EQ(body.u16(), 1u);
}

TEST_F(LoginRoadTest, TheEntranceReplyNamesTheLineAndTheGameServer) {
    // The game server answers on a second listener that only the reply names.
    testpeer::PeerOptions otherOptions = testpeer::PeerOptions::standard();
    // A complete peer with ports of its own. The fixture's peer goes on listening for game logins,
    // so a client that ignored the reply would be counted there.
    testpeer::TestPeer other(otherOptions);
    peer->options().serverLine = 3;
    peer->options().advertisedGamePort = other.port(Role::Game);
    game::LoginNetLogic::getInstance().connectionToEntranceServer();
    ASSERT_TRUE(pump([&] {
        // This peer is local to the test, so the wait has to poll it as well or it would never
        // take the connection.
        other.poll();
        return other.frameCount(Role::Game, 1001) == 1;
    }));
    EXPECT_EQ(engine::GameConfig::SERVER_LINE, 3u);
    EXPECT_EQ(engine::GameConfig::GAME_SERVER_PORT, other.port(Role::Game));
    EXPECT_EQ(peer->frameCount(Role::Game, 1001), 0u);
}

TEST_F(LoginRoadTest, AnEntranceThatClosesAfterItsReplyChangesNothing) {
    peer->options().closeEntranceAfterReply = true;
    loginToCity();
    // The entrance's close may arrive after the city, so it gets time to be noticed before the
    // checks that nothing happened.
    settle();
    EXPECT_FALSE(game::ErrorAlert::isOpen());
    EXPECT_FALSE(game::SocketLogic::getInstance().running());
}

TEST_F(LoginRoadTest, TwoCitiesSelectNone) {
    // Copying the first city and changing just the id gives a second valid city, so the number of
    // cities is all that differs from the usual login.
    auto second = peer->options().account.cities.front();
    second.cityId = 8;
    peer->options().account.cities.push_back(second);
    game::LoginNetLogic::getInstance().connectionToEntranceServer();
    // Both cities must have arrived first; before that, a missing selection would say nothing
    // about the choice.
    ASSERT_TRUE(pump([&] { return game::CityData::cityDataCopy.size() == 2; }));
    settle();
    EXPECT_EQ(framesOf(Role::Game, 1002), 0u);
    EXPECT_EQ(bus->count(game::EventType::CITY_INIT_COMPLETE), 0u);
}

// A refused connect outside a reconnection ends the session with the connection's own text.
TEST_F(LoginRoadTest, ARefusedConnectShowsTheFatalDialogOfItsServer) {
    struct Case {
        Role refused;
        const char* text;
    };
    for (const Case& c : {Case{Role::Entrance, "The entrance server cannot be reached"},
                          Case{Role::Game, "The game server cannot be reached"}}) {
        SCOPED_TRACE(c.text);
        // The dialog of the first round would end the wait of the second at once, and its exit
        // request would satisfy the last check.
        game::ErrorAlert::resetForTests();
        rt::NativeApplication::resetForTests();
        peer->stopListening(c.refused);
        game::LoginNetLogic::getInstance().connectionToEntranceServer();
        ASSERT_TRUE(pump([&] { return game::ErrorAlert::isOpen(); }));
        EXPECT_EQ(game::ErrorAlert::text(), c.text);
        game::ErrorAlert::pressOk();
        EXPECT_TRUE(rt::NativeApplication::getInstance().exitRequested());
        // The second round needs the entrance to listen again, since the client learns the game
        // server's address from it.
        peer->listen(c.refused);
    }
}

TEST_F(LoginRoadTest, AWrongPasswordIsKickedWithTheTextOfProtocol5005AndNotReconnected) {
    engine::GameConfig::GAME_USERPASS = "guess";
    game::LoginNetLogic::getInstance().connectionToEntranceServer();
    ASSERT_TRUE(pump([&] { return game::ErrorAlert::isOpen(); }));
    EXPECT_EQ(game::ErrorAlert::text(), "Wrong password");
    EXPECT_FALSE(game::CommonNet::ENTRANCE_SOCKET);
    EXPECT_FALSE(game::CommonNet::GAME_SOCKET);
    // Either side may be the first to end the connection, so a close by the client and one already
    // completed by the peer both count.
    ASSERT_TRUE(
        pump([&] { return peer->latest(Role::Game)->clientClosed() || !peer->latest(Role::Game)->open(); }));
    EXPECT_FALSE(game::SocketLogic::getInstance().running());
}

// After a kick that is not a move, the server's close starts no reconnection. A kick that left the
// session running (code 0) is told by the lost connection's dialog once the server closes, so the
// player is not left before a game that answers nothing.
class KickThenCloseTest : public LoginRoadTest {
protected:
    // Logs in, then sends the kick with the close right behind it, and checks what holds for both
    // codes: no cycle, no reconnection flag and no loading message. The dialog differs by code and
    // is left to the caller.
    void kickThenClose(uint32_t code) {
        loginToCity();
        // The login shows loading messages of its own; they are cleared so that the final check
        // sees just those caused by the close.
        bus->loading.clear();
        peer->sendTo(Role::Game, PeerFrames::kick(PeerFrames::KICK, code));
        peer->latest(Role::Game)->close();
        ASSERT_TRUE(pump([&] { return game::LoginData::getInstance().kicking; }));
        // The mark proves only that the kick was read. The close follows it and needs this time to
        // take effect.
        settle();
        EXPECT_FALSE(game::SocketLogic::getInstance().running());
        EXPECT_FALSE(game::CommonNet::isReconnection);
        EXPECT_TRUE(bus->loading.empty());
    }
};

TEST_F(KickThenCloseTest, CodeZero) {
    rt::NativeApplication::resetForTests();
    kickThenClose(0);
    ASSERT_TRUE(game::ErrorAlert::isOpen());
    EXPECT_EQ(game::ErrorAlert::text(), "The connection is lost");
    EXPECT_FALSE(rt::NativeApplication::getInstance().exitRequested());
    game::ErrorAlert::pressOk();
    EXPECT_TRUE(rt::NativeApplication::getInstance().exitRequested());
}

TEST_F(KickThenCloseTest, CodeEighteen) {
    kickThenClose(18);
    // The close after the kick must not replace this text with "The connection is lost".
    EXPECT_EQ(game::ErrorAlert::text(), "Server closed");
}

TEST_F(LoginRoadTest, AServerCloseStartsTheReconnectionCycleWhichEndsAtTheNextCity) {
    loginToCity();
    bus->loading.clear();
    peer->latest(Role::Game)->close();
    ASSERT_TRUE(pump([&] { return game::SocketLogic::getInstance().running(); }));
    EXPECT_TRUE(game::CommonNet::isReconnection);
    // The start of the cycle is announced at once, with progress 0; the first attempt follows only
    // after five seconds.
    ASSERT_EQ(bus->loading.size(), 1u);
    EXPECT_EQ(bus->loading[0].message, "Reconnecting");
    EXPECT_EQ(bus->loading[0].progress, 0);

    advance(4999);
    settle();
    // The one connection is that of the first login: at 4999 ms no new attempt has been made.
    EXPECT_EQ(peer->connectionCount(Role::Entrance), 1u);
    advance(1);
    // The first login already counted one completed city, so the second marks the end of the
    // reconnection.
    ASSERT_TRUE(pump([&] { return bus->count(game::EventType::CITY_INIT_COMPLETE) == 2; }));
    EXPECT_EQ(peer->connectionCount(Role::Entrance), 2u);
    EXPECT_EQ(bus->loading[1].message, "Reconnecting...");
    // Each tick advances the bar by a twelfth, so the first tick shows 1/12, about 0.083.
    EXPECT_DOUBLE_EQ(bus->loading[1].progress, 1.0 / 12);
    EXPECT_FALSE(bus->loading.back().isShow);
    EXPECT_FALSE(game::CommonNet::isReconnection);
    EXPECT_FALSE(game::SocketLogic::getInstance().running());
    EXPECT_FALSE(game::ErrorAlert::isOpen());
    // The login ran again in full, its counter continuing (the peer checks every value).
    EXPECT_EQ(framesOf(Role::Game, 1001), 2u);
    EXPECT_EQ(framesOf(Role::Game, 1002), 2u);
}

// Refused connects during the cycle are failed attempts; the fatal dialog comes when the cycle gives up.
TEST_F(LoginRoadTest, RefusedAttemptsOfTheCycleLeadToTheFatalDialogOnlyAtTheTwelfthTick) {
    rt::LogCapture log;
    loginToCity();
    peer->stopListening(Role::Entrance);
    peer->latest(Role::Game)->close();
    ASSERT_TRUE(pump([&] { return game::SocketLogic::getInstance().running(); }));
    // Eleven ticks of five seconds, 55 in all, each make an attempt that is refused. Waiting for
    // the log line before moving on ties every refusal to its own tick.
    for (size_t tick = 1; tick <= 11; ++tick) {
        advance(5000);
        ASSERT_TRUE(pump([&] { return log.count("attempt failed during the reconnection") == tick; }))
            << tick;
        EXPECT_FALSE(game::ErrorAlert::isOpen()) << tick;
    }
    // Leaves only what the twelfth tick shows, so its single message can be checked by index.
    bus->loading.clear();
    advance(5000);
    // No pump() is needed: the twelfth tick gives up by itself and waits for no connection.
    EXPECT_TRUE(game::ErrorAlert::isOpen());
    EXPECT_EQ(game::ErrorAlert::text(), "The connection is lost");
    ASSERT_EQ(bus->loading.size(), 1u);
    EXPECT_EQ(bus->loading[0].message, "Giving up");
    EXPECT_EQ(bus->loading[0].progress, 1);
    EXPECT_FALSE(game::SocketLogic::getInstance().running());
    advance(60000);
    settle();
    // Still 11 after another minute, so the twelfth tick made no attempt and no later tick
    // followed.
    EXPECT_EQ(log.count("attempt failed during the reconnection"), 11u);
    game::ErrorAlert::pressOk();
    EXPECT_TRUE(rt::NativeApplication::getInstance().exitRequested());
}

TEST_F(LoginRoadTest, TheCycleRecoversWhenTheEntranceComesBack) {
    rt::LogCapture log;
    loginToCity();
    peer->stopListening(Role::Entrance);
    peer->latest(Role::Game)->close();
    ASSERT_TRUE(pump([&] { return game::SocketLogic::getInstance().running(); }));
    // Two attempts must fail before the entrance returns, so it is the third tick that logs in, 15
    // seconds after the cycle began.
    for (size_t tick = 1; tick <= 2; ++tick) {
        advance(5000);
        ASSERT_TRUE(pump([&] { return log.count("attempt failed during the reconnection") == tick; }));
    }
    peer->listen(Role::Entrance);
    advance(5000);
    ASSERT_TRUE(pump([&] { return bus->count(game::EventType::CITY_INIT_COMPLETE) == 2; }));
    EXPECT_FALSE(game::SocketLogic::getInstance().running());
    // The tick count stays readable after the cycle has stopped: two failures and the success make
    // 3.
    EXPECT_EQ(game::SocketLogic::getInstance().count(), 3u);
    EXPECT_FALSE(game::ErrorAlert::isOpen());
}

// Counts the disposals. It is registered by pointer and lives on the test's stack, so the test
// removes it from the manager before it ends.
struct DisposeCounter : game::IDataDispose {
    int calls = 0;
    void dataDispose() override { ++calls; }
};

TEST_F(LoginRoadTest, AKickFourteenMovesToTheOtherServersEntrance) {
    testpeer::TestPeer other;
    DisposeCounter stores;
    game::InterFaceManager::getInstance().add(&stores);
    std::vector<std::string> mapEvents;
    // The listeners are kept here because a ScopedListener ends its registration when destroyed;
    // they must last through both logins.
    std::vector<rt::ScopedListener> mapListeners;
    for (const char* type : {game::SocketLogic::CLEAR_LAY_DATA, "refresh_country_pos"})
        mapListeners.emplace_back(engine::Pools::eventDispatcher->addEventListener(
            type, [&](rt::Event& e) { mapEvents.push_back(e.type()); }));

    loginToCity();
    // The role was reported for this sign-in.
    game::HeroNetLogic::resetForTests();
    game::HeroNetLogic::getInstance().heroSystemBo = true;
    auto& country = game::CountryData::getInstance();
    // A move needs a foreign kingdom on the map and a known address. Recording the other peer's
    // entrance meets both, as the kick below names the same host and port.
    country.curLoginIP = "127.0.0.1";
    country.curLoginPort = other.port(Role::Entrance);  // as a row of the kingdom list recorded it
    country.countrying = true;
    peer->sendTo(Role::Game, PeerFrames::kick(PeerFrames::KICK, 14, other.port(Role::Entrance), "127.0.0.1"));
    ASSERT_TRUE(pump([&] { return bus->count(game::EventType::RECONNET) == 1; }));
    EXPECT_EQ(engine::GameConfig::SERVER_PORT, other.port(Role::Entrance));
    EXPECT_TRUE(game::SocketLogic::getInstance().running());
    // At this point only the address has changed and the cycle has started. The login to the new
    // server leaves with the first tick, five seconds on.
    EXPECT_EQ(bus->loading.back().message, "Changing server");

    // The old server then closes: a kick 14 still reconnects.
    peer->latest(Role::Game)->close();
    settle();
    advance(5000);
    ASSERT_TRUE(pump([&] {
        // The second login runs entirely against the other peer, which nothing polls but this
        // wait.
        other.poll();
        return bus->count(game::EventType::CITY_INIT_COMPLETE) == 2;
    }));
    EXPECT_EQ(other.frameCount(Role::Entrance, 101), 1u);
    EXPECT_EQ(other.frameCount(Role::Game, 1001), 1u);
    EXPECT_TRUE(other.faults().empty());
    EXPECT_FALSE(game::LoginData::getInstance().kicking);
    EXPECT_EQ(game::LoginData::getInstance().kickCode, 0u);
    EXPECT_FALSE(game::SocketLogic::getInstance().running());
    // The counter was added before the first login, so this single call covers the whole test: the
    // move disposes the stores once and the first login does not.
    EXPECT_EQ(stores.calls, 1);
    EXPECT_TRUE(game::HeroNetLogic::getInstance().heroSystemBo) << "not reported again after the move";
    EXPECT_FALSE(game::CommonNet::isServerMove);
    // Both events come exactly once, the clearing before the refresh.
    EXPECT_EQ(mapEvents, (std::vector<std::string>{"clear_lay_data", "refresh_country_pos"}));
    game::InterFaceManager::getInstance().remove(&stores);
    game::HeroNetLogic::resetForTests();
}

// Counts how often the map's layers are cleared. As with DisposeCounter, the manager holds a
// pointer to it until the test removes it.
struct ClearCounter : game::ICountryClear {
    int calls = 0;
    void clearCountry() override { ++calls; }
};

// The map stays on view: its layers are cleared, its objects dropped and the map entered again.
TEST_F(LoginRoadTest, AReconnectionOnTheMapClearsItAndEntersAgainWithoutLeavingIt) {
    ClearCounter layers;
    game::InterFaceManager::getInstance().add(&layers);
    std::vector<std::string> mapEvents;
    std::vector<rt::ScopedListener> mapListeners;
    // The third event is listened to so that its absence can be shown: the expected list below
    // holds just the first two, as the map is not opened anew.
    for (const char* type :
         {game::SocketLogic::CLEAR_LAY_DATA, "refresh_country_pos", "change_screen_2_country"})
        mapListeners.emplace_back(engine::Pools::eventDispatcher->addEventListener(
            type, [&](rt::Event& e) { mapEvents.push_back(e.type()); }));

    loginToCity();
    // Marks the map as the view on screen; no foreign kingdom is recorded, because this is a plain
    // reconnection and not a move.
    game::CountryData::getInstance().countrying = true;
    peer->latest(Role::Game)->close();
    ASSERT_TRUE(pump([&] { return game::SocketLogic::getInstance().running(); }));
    advance(5000);
    ASSERT_TRUE(pump([&] { return bus->count(game::EventType::CITY_INIT_COMPLETE) == 2; }));
    EXPECT_EQ(layers.calls, 1);
    EXPECT_EQ(mapEvents, (std::vector<std::string>{"clear_lay_data", "refresh_country_pos"}));
    game::InterFaceManager::getInstance().remove(&layers);
}

TEST_F(LoginRoadTest, AKickFifteenLogsInAgainFromTheEntranceThreeSecondsLater) {
    loginToCity();
    peer->sendTo(Role::Game, PeerFrames::kick(PeerFrames::KICK, 15));
    // The client drops the connection itself on this kick; the peer has not closed it.
    ASSERT_TRUE(pump([&] { return !game::CommonNet::GAME_SOCKET; }));
    EXPECT_FALSE(game::CommonNet::ENTRANCE_SOCKET);
    advance(2999);
    settle();
    // Still the first login's connection alone. The new one is due at 3000 ms, by the kick's own
    // timer and not by the five-second tick of the cycle.
    EXPECT_EQ(peer->connectionCount(Role::Entrance), 1u);
    advance(1);
    ASSERT_TRUE(pump([&] { return bus->count(game::EventType::CITY_INIT_COMPLETE) == 2; }));
    EXPECT_EQ(peer->connectionCount(Role::Entrance), 2u);
    EXPECT_FALSE(game::SocketLogic::getInstance().running());
    EXPECT_FALSE(game::LoginData::getInstance().kicking);
    EXPECT_FALSE(game::ErrorAlert::isOpen());
}

// The login a kick 15 asked for is a connection like any other once it has left: lost before the city
// arrives, it is won back by the reconnection cycle, not left before a game that answers nothing.
TEST_F(LoginRoadTest, AKickFifteensLoginLostBeforeTheCityStartsTheReconnectionCycle) {
    loginToCity();
    // Set after the first login, which needed the answer. The peer still records the next game
    // login but leaves it unanswered, which holds the client short of the city.
    peer->silence(Role::Game, PeerFrames::GAME_LOGIN);
    peer->sendTo(Role::Game, PeerFrames::kick(PeerFrames::KICK, 15));
    ASSERT_TRUE(pump([&] { return !game::CommonNet::GAME_SOCKET; }));
    EXPECT_FALSE(game::SocketLogic::getInstance().running()) << "the kick's own drop is no lost connection";
    advance(3000);
    // The second login frame proves that the new connection stands, so the close below hits that
    // one and not the connection dropped by the kick.
    ASSERT_TRUE(pump([&] { return framesOf(Role::Game, PeerFrames::GAME_LOGIN) == 2; }));
    bus->loading.clear();
    peer->latest(Role::Game)->close();
    ASSERT_TRUE(pump([&] { return game::SocketLogic::getInstance().running(); }));
    EXPECT_TRUE(game::CommonNet::isReconnection);
    ASSERT_FALSE(bus->loading.empty());
    EXPECT_EQ(bus->loading.back().message, "Reconnecting");

    // Puts the usual answer back before the tick, as otherwise the cycle's own login would get no
    // further than the last one.
    peer->setHandler(Role::Game, PeerFrames::GAME_LOGIN,
                     peer->defaultHandler(Role::Game, PeerFrames::GAME_LOGIN));
    advance(5000);
    ASSERT_TRUE(pump([&] { return bus->count(game::EventType::CITY_INIT_COMPLETE) == 2; }));
    EXPECT_FALSE(game::SocketLogic::getInstance().running());
    EXPECT_FALSE(game::LoginData::getInstance().kicking);
    EXPECT_FALSE(game::ErrorAlert::isOpen());
}

}  // namespace
