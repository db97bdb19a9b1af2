// The kick message: every code marks the kick, and each code's handling.

#include <gtest/gtest.h>

#include "SessionLoopback.h"
#include "engine/net/BaseSocket.h"
#include "game/core/session/KickReason.h"
#include "game/data/CountryData.h"
#include "game/data/datas/map/ServerListData.h"
#include "game/net/core/ServerAddress.h"

namespace {

using namespace sessiontest;

// The fixture feeds the kick reader by hand, without a peer: kick() builds a frame, takes off its
// header and passes the body to processor(). The tests then read what the reader changed: the mark
// and code in LoginData, the two sockets of CommonNet, the entrance address in GameConfig and the
// ErrorAlert dialog. This state is global and outlives a test, so it is reset both before and
// after each one.
class KickReasonTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetClientState();
        reader = std::make_unique<game::KickReasonReceive>();  // registers after the reset
        bus = std::make_unique<BusRecorder>();
        // These sockets are never connected here. They only have to exist, so that a dropped
        // connection shows as a null pointer.
        game::CommonNet::ENTRANCE_SOCKET = std::make_shared<engine::BaseSocket>();
        game::CommonNet::GAME_SOCKET = std::make_shared<engine::BaseSocket>();
        engine::GameConfig::SERVER_IP = "127.0.0.1";
        engine::GameConfig::SERVER_PORT = 7000;
    }
    void TearDown() override {
        reader.reset();
        bus.reset();
        game::ServerListData::getInstance().clear();
        resetClientState();
        engine::Pools::eventDispatcher.reset();
        engine::Pools::language.reset();
    }
    void kick(uint16_t protocol, uint32_t code, uint32_t port = 0, const std::string& host = {}) {
        auto frame = PeerFrames::kick(protocol, code, port, host);
        // processor() takes the body alone, so the first 4 bytes of the frame, its header, are
        // left out.
        rt::ByteArray body(std::vector<uint8_t>(frame.begin() + 4, frame.end()), rt::Endian::Little);
        reader->processor(body);
    }
    // The clock moves first and the timers are fired afterwards; the other way round, a timer
    // falling due within this step would not run until the next call.
    static void advance(int64_t ms) {
        rt::Clock::advanceMs(ms);
        rt::Timer::fireDue();
    }
    // True only if both pointers are null, so EXPECT_FALSE(bothDropped()) is already met when one
    // of the two sockets remains.
    bool bothDropped() const { return !game::CommonNet::ENTRANCE_SOCKET && !game::CommonNet::GAME_SOCKET; }

    std::unique_ptr<game::KickReasonReceive> reader;
    std::unique_ptr<BusRecorder> bus;
    rt::LogCapture log;
};

TEST_F(KickReasonTest, TheEntranceAddressOfAMoveMustBePlausible) {
    struct Case {
        const char* host;
        // Wider than a port, so that 65536 can be tested as it stands; in 16 bits it would wrap to
        // 0 and repeat the row before it.
        uint32_t port;
        bool plausible;
    };
    for (const Case& c :
         {Case{"10.0.0.9", 9001, true}, Case{"entrance-2.example.com", 9001, true},
          Case{"localhost", 1, true}, Case{"::1", 9001, true}, Case{"fe80::1:2", 65535, true},
          Case{"10.0.0.9", 0, false}, Case{"10.0.0.9", 65536, false}, Case{"", 9001, false},
          Case{"10.0.0.300", 9001, false}, Case{"10.0.0", 9001, false}, Case{"10..0.1", 9001, false},
          Case{"bad host", 9001, false}, Case{"-lead.example", 9001, false},
          Case{"trail-.example", 9001, false}, Case{"a/b", 9001, false}, Case{"x.example;rm", 9001, false},
          Case{"é.example", 9001, false}}) {
        EXPECT_EQ(game::ServerAddress::isPlausible(c.host, c.port), c.plausible) << c.host << ":" << c.port;
    }
}

TEST_F(KickReasonTest, CodeZeroOnlyMarksTheKick) {
    kick(PeerFrames::KICK, 0);
    EXPECT_TRUE(game::LoginData::getInstance().kicking);
    EXPECT_EQ(game::LoginData::getInstance().kickCode, 0u);
    EXPECT_FALSE(game::ErrorAlert::isOpen());
    EXPECT_FALSE(bothDropped());

    // The next completed city initialisation clears the mark.
    game::CommonNet::isGameCreated = true;
    // No login ran in this test, so the game is marked as created by hand and SocketLogic is
    // initialised before the event goes out.
    game::SocketLogic::getInstance().initialize();
    engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::CITY_INIT_COMPLETE);
    EXPECT_FALSE(game::LoginData::getInstance().kicking);
}

// Every code but 0, 14 and 15 ends the session: both connections go, then
// the text of protocol 5005 for the code, whose closing quits.
TEST_F(KickReasonTest, ErrorCodesDropBothConnectionsAndShowTheTextOfProtocol5005) {
    struct Case {
        uint16_t protocol;
        uint32_t code;
        const char* text;
    };
    // Code 1 comes under the login's own kick protocol and still takes its text from 5005. Code 99
    // has no text of its own and gets the general one, which names the protocol and the number.
    for (const Case& c :
         {Case{PeerFrames::LOGIN_KICK, 1, "Wrong password"}, Case{PeerFrames::KICK, 18, "Server closed"},
          Case{PeerFrames::KICK, 99, "Error (protocol 5005，result：99）"}}) {
        SCOPED_TRACE(c.code);
        // The round before dropped both sockets and its OK asked for the exit. Without new sockets
        // and a reset application, the checks below would be met, or fail, because of that round.
        game::CommonNet::ENTRANCE_SOCKET = std::make_shared<engine::BaseSocket>();
        game::CommonNet::GAME_SOCKET = std::make_shared<engine::BaseSocket>();
        rt::NativeApplication::resetForTests();
        kick(c.protocol, c.code);
        EXPECT_TRUE(bothDropped());
        EXPECT_EQ(game::LoginData::getInstance().kickCode, c.code);
        ASSERT_TRUE(game::ErrorAlert::isOpen());
        EXPECT_EQ(game::ErrorAlert::title(), "Warning");
        EXPECT_EQ(game::ErrorAlert::text(), c.text);
        EXPECT_FALSE(rt::NativeApplication::getInstance().exitRequested());
        game::ErrorAlert::pressOk();
        EXPECT_TRUE(rt::NativeApplication::getInstance().exitRequested());
    }
}

TEST_F(KickReasonTest, AMoveIsMadeOnlyToAKingdomAddressOfTheListWhileTheMapShowsAForeignKingdom) {
    struct Case {
        const char* name;
        // Three states: no value while the map has never switched, an empty string once it is back
        // home, and otherwise the address of the foreign kingdom on view.
        std::optional<std::string> foreign;
        uint32_t foreignPort;
        std::string listed;  // a kingdom of the list with that entrance at port 9001; "" for none
        std::string host;
        uint32_t port;
        bool moves;
    };
    // The row "not an address" lists its odd host as a kingdom too, so the refusal must come from
    // the address check and not from the list. The last row leaves the list empty, so only the
    // recorded address can allow the move.
    const std::vector<Case> cases = {
        {"map never switched", std::nullopt, 0, "10.0.0.9", "10.0.0.9", 9001, false},
        {"map back home", "", 0, "10.0.0.9", "10.0.0.9", 9001, false},
        {"port 0", "10.0.0.5", 9005, "10.0.0.9", "10.0.0.9", 0, false},
        {"not an address", "10.0.0.5", 9005, "10.0.0.9 9001", "10.0.0.9 9001", 9001, false},
        {"an address no kingdom has", "10.0.0.5", 9005, "10.0.0.9", "10.0.0.66", 9001, false},
        {"a listed host at another port", "10.0.0.5", 9005, "10.0.0.9", "10.0.0.9", 9002, false},
        {"a kingdom of the list", "10.0.0.5", 9005, "10.0.0.9", "10.0.0.9", 9001, true},
        {"the recorded kingdom", "10.0.0.9", 9001, "", "10.0.0.9", 9001, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A row that moves leaves a changed address, a running cycle and the reconnection flag
        // behind, so every row starts from reset state with a new recorder and an empty log.
        resetClientState();
        bus = std::make_unique<BusRecorder>();
        engine::GameConfig::SERVER_IP = "127.0.0.1";
        engine::GameConfig::SERVER_PORT = 7000;
        game::CountryData::getInstance().curLoginIP = c.foreign;
        game::CountryData::getInstance().curLoginPort = c.foreignPort;
        game::ServerListData::getInstance().clear();
        if (!c.listed.empty()) {
            game::ServerListVo kingdom;
            kingdom.nServerGroup = 9;
            kingdom.szLoginIP = c.listed;
            kingdom.nLoginPort = 9001;
            game::ServerListData::getInstance().add(kingdom);
        }
        log.clear();
        kick(PeerFrames::KICK, 14, c.port, c.host);

        // The mark and the code are set for a refused move as well; only the address, the event
        // and the cycle depend on the outcome.
        EXPECT_TRUE(game::LoginData::getInstance().kicking);
        EXPECT_EQ(game::LoginData::getInstance().kickCode, 14u);
        EXPECT_EQ(engine::GameConfig::SERVER_IP, c.moves ? c.host : "127.0.0.1");
        EXPECT_EQ(engine::GameConfig::SERVER_PORT, c.moves ? c.port : 7000u);
        EXPECT_EQ(bus->count(game::EventType::RECONNET), c.moves ? 1u : 0u);
        EXPECT_EQ(game::SocketLogic::getInstance().running(), c.moves);
        EXPECT_EQ(game::CommonNet::isReconnection, c.moves);
        EXPECT_EQ(log.contains("[ERROR] kick 14"), !c.moves);
        if (c.moves) {
            ASSERT_FALSE(bus->loading.empty());
            EXPECT_EQ(bus->loading.back().message, "Changing server");
            EXPECT_EQ(bus->loading.back().progress, 0);
        }
    }
}

TEST_F(KickReasonTest, CodeFifteenReconnectsFromTheEntranceThreeSecondsAfterTheLastKick) {
    kick(PeerFrames::KICK, 15);
    EXPECT_TRUE(bothDropped());
    advance(2000);
    // The second kick restarts the wait. It comes at 2000 ms, so the login is due at 5000 ms:
    // nothing has happened at 4999, and the last millisecond brings the socket.
    kick(PeerFrames::KICK, 15);
    advance(2999);
    EXPECT_FALSE(game::CommonNet::ENTRANCE_SOCKET);
    advance(1);
    ASSERT_TRUE(game::CommonNet::ENTRANCE_SOCKET);
    EXPECT_EQ(game::CommonNet::ENTRANCE_SOCKET->host(), "127.0.0.1");
    // Holding the first socket keeps its memory in use, so a later socket could not get the same
    // address and pass for it.
    auto first = game::CommonNet::ENTRANCE_SOCKET;
    advance(10000);
    EXPECT_EQ(game::CommonNet::ENTRANCE_SOCKET, first);  // one attempt only
    EXPECT_FALSE(game::ErrorAlert::isOpen());
}

TEST_F(KickReasonTest, ALogoutCancelsThePendingLoginOfCodeFifteen) {
    kick(PeerFrames::KICK, 15);
    // The logout is played by having the interface manager call dataDispose, which must also stop
    // the timer started by the kick.
    game::InterFaceManager::getInstance().update(&game::IDataDispose::dataDispose);
    advance(10000);
    EXPECT_FALSE(game::CommonNet::ENTRANCE_SOCKET);
}

}  // namespace
