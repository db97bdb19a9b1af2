/*
 * Puts the client's static sign-in state into a known condition and points it at a peer through
 * GameConfig, so that a test drives the client's code against local answers. SetUp() first resets,
 * then fills in folders, texts and settings, and only then enrols and initializes the client's
 * logic. From there a test makes a call and pumps, which polls the peer and runs step() for the
 * client until a condition holds. TearDown() reports the faults that the peer noted and drops the
 * client's state before the peer.
 */
#pragma once

// The fixture of the sign-in tests: fresh login state, the local test peer
// (gateway, entrance and game server) on 127.0.0.1 as the gateway address, a
// stage of 1136 x 640 with the sample UI pack and the game's dialogs, a local
// store in a temporary folder, and readable English texts.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/configs/StageConstants.h"
#include "engine/core/GameConfig.h"
#include "engine/core/Pools.h"
#include "engine/display/DefaultAlertRender.h"
#include "engine/display/IAlertRender.h"
#include "engine/display/JAlert.h"
#include "engine/display/STextField.h"
#include "game/CoreLogic.h"
#include "game/common/LocalStore.h"
#include "game/common/ShowLoading.h"
#include "game/configs/AssetsPathConfig.h"
#include "game/core/ErrorAlert.h"
#include "game/core/SocketLogic.h"
#include "game/core/session/LoginNetLogic.h"
#include "game/customUI/alert/AlertLogic.h"
#include "game/customUI/hint/HintView.h"
#include "game/data/CityData.h"
#include "game/data/HeartBeat.h"
#include "game/data/type/EventType.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/map/country/logic/CountryNetLogic.h"
#include "game/net/core/CommonNet.h"
#include "game/net/manager/HttpNetManager.h"
#include "game/net/manager/ReceiveActionManger.h"
#include "game/net/manager/SendActionManager.h"
#include "game/net/session/LoginData.h"
#include "game/net/session/PusherConfig.h"
#include "game/platform/Platform.h"
#include "game/platform/PlatformConfig.h"
#include "game/platform/PlatformManager.h"
#include "game/platform/pellam/PellamExtension.h"
#include "game/pusher/PusherFecade.h"
#include "game/sound/SoundManager.h"
#include "peer/TestPeer.h"
#include "runtime/app/Clock.h"
#include "runtime/app/NativeApplication.h"
#include "runtime/app/Timer.h"
#include "runtime/assets/AssetStore.h"
#include "runtime/codec/XmlTree.h"
#include "runtime/display/Sprite.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/ext/ExtensionRegistry.h"
#include "runtime/io/AppFolders.h"
#include "runtime/io/File.h"
#include "runtime/io/FileIo.h"
#include "runtime/net/Network.h"
#include "support/PeerPolling.h"
#include "support/RenderTestSupport.h"
#include "support/TouchDriver.h"
#include "support/UiPackSupport.h"

namespace logintest {

using testpeer::GatewayAnswer;
using testpeer::GatewayCall;
using testpeer::Role;

// Tests compare what the client shows with these values, so a text changed here changes
// expectations elsewhere. For example, tempWord231 holds "The network failed", the text expected
// in the ending dialog.
inline const char* const kLanguage = R"(<language>
  <alert><title><hint>Hint</hint><warning>Warning</warning></title></alert>
  <tempWord7>OK</tempWord7><tempWord8>Cancel</tempWord8><tempWord9>Yes</tempWord9><tempWord10>No</tempWord10>
  <tempWord6>Error (protocol </tempWord6>
  <gameJKhint>Play fair.{0}Rest often.{1}Mind the time.{2}Enjoy the game.</gameJKhint>
  <beginGame>Start</beginGame><login>Log in</login><serverList>Servers</serverList>
  <getImeiInfo>Checking the account</getImeiInfo><cheakUpdate>Checking for updates</cheakUpdate>
  <requestServerInfoSuc>Pick a server</requestServerInfoSuc><enterGame>Logging in</enterGame>
  <requestServerInfo>Asking for the server</requestServerInfo><enterGame2>Entering the game</enterGame2>
  <requestServerInfoDefeated>No server information</requestServerInfoDefeated>
  <loginError>Login failed</loginError><serverMaintain>Under maintenance</serverMaintain>
  <tempWord231>The network failed</tempWord231><passwordError>Wrong name or password</passwordError>
  <verifyDefeated>Verification failed</verifyDefeated><verification>Verifying</verification>
  <account>Account</account><password>Password</password><register>Register</register>
  <returnInfo>Back</returnInfo><promptInfo>6 to 13 letters or digits</promptInfo>
  <inputaccount>New account</inputaccount><inputpassword>New password</inputpassword>
  <confirmpassword>Again</confirmpassword>
  <tempWord157>registered</tempWord157><tempWord158>account taken</tempWord158>
  <tempWord159>bad account</tempWord159><tempWord160>bad password</tempWord160>
  <tempWord161>registration failed</tempWord161><tempWord162>server busy</tempWord162>
  <tempWord164>account too short</tempWord164><tempWord165>password too short</tempWord165>
  <tempWord166>passwords differ</tempWord166><tempWord167>new password too short</tempWord167>
  <tempWord168>new account too short</tempWord168><tempWord169>no account</tempWord169>
  <tempWord170>no password</tempWord170>
  <notice>Notice</notice><collect><collectConfirm>Got it</collectConfirm></collect>
  <tempWord225>The entrance server cannot be reached</tempWord225>
  <tempWord228>The game server cannot be reached</tempWord228>
</language>)";

// Every piece of client state the sign-in touches, fresh.
inline void resetLoginState() {
    // Runs at both ends of a test, so that neither an earlier test nor the current one leaves
    // state behind. A new static or singleton that the sign-in uses needs its reset here too.
    game::CommonNet::ENTRANCE_SOCKET.reset();
    game::CommonNet::GAME_SOCKET.reset();
    game::CommonNet::resetForTests();
    game::LoginNetLogic::resetForTests();
    game::Platform::imeiHook = nullptr;
    game::HttpNetManager::resetForTests();
    game::PlatformManager::resetForTests();
    game::PusherFecade::resetForTests();
    game::PusherConfig::resetForTests();
    game::PlatformConfig::resetForTests();
    game::AssetsPathConfig::resetForTests();
    game::PellamExtension::resetForTests();
    rt::ExtensionRegistry::getInstance().resetForTests();
    game::LoginData::resetForTests();
    game::CityData::resetForTests();
    game::SocketLogic::resetForTests();
    game::CoreLogic::resetForTests();
    game::HeartBeat::resetForTests();
    game::ErrorAlert::resetForTests();
    game::HintView::resetForTests();
    game::SoundManager::resetForTests();
    game::ReceiveActionManger::resetForTests();
    game::SendActionManager::resetForTests();
    game::InterFaceManager::getInstance().resetForTests();
    engine::JAlert::resetForTests();
    // Wipes the settings as well, so values such as HTTP_URL have to be set after this function
    // has run.
    engine::GameConfig::resetForTests();
    rt::NativeApplication::resetForTests();
    game::LocalStore::resetForTests();
}

// A derived fixture that overrides SetUp() has to call this one first and return if IsSkipped(),
// because the peer is then not made.
class LoginFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Pools::swfAssetsManager = testsupport::sampleUiPack();
        // GTEST_SKIP returns from here, before the peer exists; TearDown() recognizes that case by
        // the null peer.
        if (!engine::Pools::swfAssetsManager) GTEST_SKIP() << "no sample app folder";
        resetLoginState();
        rt::Clock::resetForTests();
        // Cleared by hand because one fixture object may go through several set-ups.
        shown.clear();
        cityInits = 0;
        // A folder of its own for each set-up, so that a table of cases run through it starts clean.
        const std::string folder = documents.path() + "/run" + std::to_string(++setUps);
        std::filesystem::create_directories(folder);
        // The first set-up uses run1, the second run2. The folder has to be in place before the
        // asset paths are initialized and the memo is written.
        rt::AppFolders::getInstance().setDocumentsFolder(folder);
        documentsFolder = folder;
        // The writable root holds what the peer's version answer publishes: the update finds nothing to do.
        game::AssetsPathConfig::getInstance().initialize();
        writeMemo(peerVersions.resource, peerVersions.update, peerVersions.cfg);
        // Made before the listeners further down are added: one registered with an earlier
        // dispatcher would not hear events sent through this one.
        engine::Pools::eventDispatcher = std::make_shared<rt::EventDispatcher>();
        engine::Pools::language = std::make_shared<rt::XmlTree>(rt::XmlTree::parse(kLanguage));
        engine::StageConstants::stageWidth = 1136;
        engine::StageConstants::stageHeight = 640;
        driver.stage()->addChild(top);
        game::AlertLogic::initilize(top);
        peer = std::make_unique<testpeer::TestPeer>();
        // HttpNetManager takes the address when it is made, so this comes after the reset above
        // and before a test makes its first call.
        engine::GameConfig::HTTP_URL = peer->gateway().url();
        engine::GameConfig::PLATFORM = "qv";
        engine::GameConfig::CHANNEL = "7";
        engine::GameConfig::OS = "android";
        game::CountryNetLogic::enrollWithSocket();  // as the start-up does
        game::LoginNetLogic::enrollWithPlatform();
        game::SocketLogic::getInstance().initialize();
        game::CoreLogic::getInstance().initialize();
        // dataAs gives null for data of another type, and such an event is passed over. The
        // listener captures `this`, so its handle is kept in a member and released in TearDown().
        loadingListener = engine::Pools::eventDispatcher->addEventListener(
            game::EventType::LOGIN_SHOW_MESSAGE, [this](rt::Event& e) {
                if (const auto* m = e.dataAs<game::LoadingMessage>()) shown.push_back(m->message);
            });
        cityListener = engine::Pools::eventDispatcher->addEventListener(game::EventType::CITY_INIT_COMPLETE,
                                                                        [this](rt::Event&) { ++cityInits; });
    }

    void TearDown() override {
        if (!peer) return;
        // front() is evaluated only when the expectation fails, so it isn't called on an empty
        // list.
        EXPECT_TRUE(peer->faults().empty()) << peer->faults().front();
        EXPECT_TRUE(peer->gateway().faults().empty()) << peer->gateway().faults().front();
        // The listeners are released before Pools, which holds their dispatcher, is reset.
        loadingListener.reset();
        cityListener.reset();
        // The client lets go of its sockets here, before the peer at their other end is destroyed.
        resetLoginState();
        peer.reset();
        // `top` lives as long as the fixture, not the set-up, so it is taken off the stage for a
        // further set-up to add it again.
        top->removeFromParent();
        engine::StageConstants::resetForTests();
        engine::Pools::resetForTests();
        rt::AppFolders::getInstance().resetForTests();
        rt::Clock::resetForTests();
    }

    // Polls client and peer, fires due timers and delivers the SDKs' statuses until `done` holds or
    // about 5 s of real time have passed.
    bool pump(const std::function<bool()>& done) { return testsupport::pollUntil(*peer, done, step); }
    // Polls a little longer, for anything that would still happen.
    void settle() { testsupport::pollAWhile(*peer, 40, step); }
    // One round of the client's own work, run along with the polling of the peer by pump() and
    // settle(). A new polled source in the client needs its turn here, or pump() would use up its
    // time waiting for it.
    static void step() {
        rt::Timer::fireDue();
        rt::FileIo::poll();
        rt::AssetStore::updateAll();
        rt::ExtensionRegistry::getInstance().poll();
    }
    // Moves the test clock and fires the timers that are due by then. The peer isn't polled, so
    // answers to calls made by those timers still need a pump().
    static void advance(int64_t ms) {
        rt::Clock::advanceMs(ms);
        rt::Timer::fireDue();
    }
    size_t gatewayCalls(const std::string& method) const { return peer->gateway().callCount(method); }
    // The update memo of the writable root, read again by the next update run.
    void writeMemo(uint32_t resource, uint32_t update, uint32_t cfg) const {
        const std::string text = "<root><Resource>" + std::to_string(resource) + "</Resource><Update>" +
                                 std::to_string(update) + "</Update><Cfg>" + std::to_string(cfg) +
                                 "</Cfg></root>";
        rt::File::writeText(
            std::filesystem::path(engine::GameConfig::FILE_NAME) / game::AssetsPathConfig::MEMO_FILE, text);
        game::PusherFecade::memo = std::make_shared<game::Memo>();
        // As the next start finds it: the assets are read from the writable root.
        game::AssetsPathConfig::getInstance().reAssetPath();
    }
    // Pumps until the gateway has received `count` calls of the method.
    bool awaitCall(const std::string& method, size_t count = 1) {
        // The count is the total for the method since the peer was made, not the number of further
        // calls: to wait for a second call, pass 2.
        return pump([&] { return gatewayCalls(method) >= count; });
    }

    // The open standard dialogs' texts, oldest first.
    static std::vector<std::string> dialogTexts() {
        std::vector<std::string> out;
        // Dialogs with another kind of render are left out, so the list can be shorter than
        // openAlerts(); a render without content gives an empty text.
        for (const auto& alert : engine::JAlert::openAlerts())
            if (auto render = std::dynamic_pointer_cast<engine::DefaultAlertRender>(alert->itemRender()))
                out.push_back(render->content() ? render->content()->text() : std::string());
        return out;
    }
    // Ends the newest dialog as its OK button does.
    static void pressOk() {
        ASSERT_TRUE(engine::JAlert::hasOne());
        auto render =
            std::dynamic_pointer_cast<rt::EventDispatcher>(engine::JAlert::openAlerts().back()->itemRender());
        ASSERT_TRUE(render);
        // Sends the closing event directly, so neither the button's position nor touch handling
        // plays a part.
        render->dispatchEventWith(engine::IAlertRender::CLOSE, false, engine::JAlert::OK);
    }
    // Quitting shows as a recorded request, so the test process lives on to check it.
    static bool exited() { return rt::NativeApplication::getInstance().exitRequested(); }
    // The texts of the toasts asked for, oldest first.
    static std::vector<std::string> toasts() {
        std::vector<std::string> out;
        for (const auto& request : game::HintView::saveArray()) out.push_back(request.words);
        return out;
    }
    // The tap goes to a place, not to the object itself: bounds at x 100 with a width of 50 are
    // tapped at x 125. The object must therefore be laid out before this is called.
    void tapOn(const rt::DisplayObject& object) {
        rt::Rectangle bounds = object.getBounds(nullptr);
        driver.tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    }

    testsupport::TempDir documents;
    std::string documentsFolder;
    int setUps = 0;
    testsupport::TouchDriver driver;
    std::shared_ptr<rt::Sprite> top = std::make_shared<rt::Sprite>();
    // Null until SetUp() gets past its skip, and again after TearDown().
    std::unique_ptr<testpeer::TestPeer> peer;
    // What "loginShowMessage" put on the loading screen.
    std::vector<std::string> shown;
    int cityInits = 0;
    // SetUp() writes these default numbers to the memo as the versions already in place; a test
    // that passes others to writeMemo() makes the memo differ from them.
    const testpeer::PeerVersions peerVersions{};
    rt::ScopedListener loadingListener;
    rt::ScopedListener cityListener;
};

}  // namespace logintest
