#pragma once

// The fixture of the session tests: a fresh client state, the local test peer
// on 127.0.0.1, a language table with the texts the tests look for, and a
// bounded poll loop over both sides.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameConfig.h"
#include "engine/core/Pools.h"
#include "game/CoreLogic.h"
#include "game/common/ShowLoading.h"
#include "game/core/ErrorAlert.h"
#include "game/core/SocketLogic.h"
#include "game/core/session/LoginNetLogic.h"
#include "game/data/CityData.h"
#include "game/data/CountryData.h"
#include "game/data/HeartBeat.h"
#include "game/data/type/EventType.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/map/country/logic/CountryNetLogic.h"
#include "game/net/core/CommonNet.h"
#include "game/net/manager/ReceiveActionManger.h"
#include "game/net/manager/SendActionManager.h"
#include "game/net/session/LoginData.h"
#include "game/net/support/SessionState.h"
#include "peer/PeerFrames.h"
#include "peer/TestPeer.h"
#include "peer/Wire.h"
#include "runtime/app/Clock.h"
#include "runtime/app/Log.h"
#include "runtime/app/NativeApplication.h"
#include "runtime/app/Timer.h"
#include "runtime/codec/XmlTree.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/net/Network.h"
#include "support/PeerPolling.h"

namespace sessiontest {

using testpeer::PeerFrames;
using testpeer::Role;
using Bytes = std::vector<uint8_t>;

// The language texts the session code shows, under their keys.
inline const char* const kLanguage = R"(<language>
  <alert><title><warning>Warning</warning></title></alert>
  <errorCode>
    <protocol5005><result1>Wrong password</result1><result18>Server closed</result18></protocol5005>
    <protocol5001><result7>Clock refused</result7></protocol5001>
  </errorCode>
  <tempWord0>Reconnecting</tempWord0>
  <changeService>Changing server</changeService>
  <tempWord2>Reconnecting...</tempWord2>
  <tempWord3>Giving up</tempWord3>
  <tempWord4>The connection is lost</tempWord4>
  <tempWord6>Error (protocol </tempWord6>
  <tempWord225>The entrance server cannot be reached</tempWord225>
  <tempWord228>The game server cannot be reached</tempWord228>
</language>)";

// Every piece of client state the session touches, fresh.
inline void resetClientState() {
    nettest::resetSessionState();
    game::InterFaceManager::getInstance().resetForTests();
    engine::Pools::eventDispatcher = std::make_shared<rt::EventDispatcher>();
    engine::Pools::language = std::make_shared<rt::XmlTree>(rt::XmlTree::parse(kLanguage));
}

// Records the events of the bus that the session dispatches.
class BusRecorder {
public:
    BusRecorder() {
        for (const std::string& type :
             {game::EventType::CITY_INIT_COMPLETE, game::EventType::CITY_BUILD_UPDATE_INFO,
              game::EventType::RECONNET, game::EventType::LOGIN_SHOW_MESSAGE}) {
            _listeners.emplace_back(
                engine::Pools::eventDispatcher->addEventListener(type, [this](rt::Event& e) {
                    events.push_back(e.type());
                    if (const auto* message = e.dataAs<game::LoadingMessage>()) loading.push_back(*message);
                }));
        }
    }
    size_t count(const std::string& type) const { return std::count(events.begin(), events.end(), type); }

    std::vector<std::string> events;
    std::vector<game::LoadingMessage> loading;

private:
    std::vector<rt::ScopedListener> _listeners;
};

class SessionLoopback : public ::testing::Test {
protected:
    void SetUp() override {
        resetClientState();
        peer = std::make_unique<testpeer::TestPeer>(peerOptions());
        engine::GameConfig::SERVER_IP = "127.0.0.1";
        engine::GameConfig::SERVER_PORT = peer->port(Role::Entrance);
        engine::GameConfig::GAME_USERNAME = peer->options().account.userName;
        engine::GameConfig::GAME_USERPASS = peer->options().account.userPass;
        game::CountryNetLogic::enrollWithSocket();  // as the start-up does
        game::SocketLogic::getInstance().initialize();
        game::CoreLogic::getInstance().initialize();
        bus = std::make_unique<BusRecorder>();
    }

    void TearDown() override {
        EXPECT_TRUE(peer->faults().empty()) << peer->faults().front();
        bus.reset();
        resetClientState();
        peer.reset();
        engine::Pools::eventDispatcher.reset();
        engine::Pools::language.reset();
    }

    virtual testpeer::PeerOptions peerOptions() { return testpeer::PeerOptions::standard(); }

    // Polls client and peer until `done` holds or about 5 s of real time have passed.
    bool pump(const std::function<bool()>& done) { return testsupport::pollUntil(*peer, done); }
    // Polls a little longer to let anything that would still happen arrive.
    void settle() { testsupport::pollAWhile(*peer); }
    // Moves the virtual clock on and fires the timers that came due.
    static void advance(int64_t ms) {
        rt::Clock::advanceMs(ms);
        rt::Timer::fireDue();
    }

    // The login road from the entrance to "cityInitComplete".
    void loginToCity() {
        game::LoginNetLogic::getInstance().connectionToEntranceServer();
        ASSERT_TRUE(pump([&] { return bus->count(game::EventType::CITY_INIT_COMPLETE) >= 1; }));
    }
    size_t framesOf(Role role, uint16_t protocol) const { return peer->frameCount(role, protocol); }

    std::unique_ptr<testpeer::TestPeer> peer;
    std::unique_ptr<BusRecorder> bus;
};

}  // namespace sessiontest
