#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

#include "RootFixture.h"
#include "engine/display/JAlert.h"
#include "game/AlertLayer.h"
#include "game/GameLayer.h"
#include "game/MainWindowsLayer.h"
#include "game/MapLayer.h"
#include "game/MaskLoading.h"
#include "game/common/PanelClass.h"
#include "game/data/type/EventType.h"
#include "game/data/type/MapMarchType.h"
#include "game/module/alliance/view/AllianceMediator.h"
#include "game/module/hero/view/HeroMediator.h"
#include "game/module/mainUI/MainUi.h"
#include "game/module/map/city/view/CityMap.h"
#include "game/module/map/country/view/CountryMap.h"
#include "peer/PeerFrames.h"
#include "peer/TestPeer.h"
#include "peer/Wire.h"
#include "runtime/anim/Juggler.h"
#include "runtime/audio/AudioSystem.h"
#include "runtime/display/Image.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Scale9Image.h"
#include "runtime/io/FileIo.h"
#include "runtime/net/Network.h"

namespace roottest {
namespace {

using game::EventType;
using testpeer::Role;

// The client started to its login screen, then signed in at the local test
// peer's entrance server, which streams the player's city.
class GameLayerTest : public RootFixture {
protected:
    void SetUp() override {
        RootFixture::SetUp();
        if (HasFatalFailure()) return;  // no sample app folder: no app to drive
        peer = std::make_unique<testpeer::TestPeer>();
        app->setPollStep([this] {
            rt::Network::poll();
            rt::FileIo::poll();
            rt::AudioSystem::getInstance().poll();
            rt::ExtensionRegistry::getInstance().poll();
            peer->poll();
        });
        set("splash", "false");
    }
    void TearDown() override {
        if (peer) {
            EXPECT_TRUE(peer->faults().empty()) << peer->faults().front();
        }
        if (app) app->setPollStep({});
        RootFixture::TearDown();
        peer.reset();
    }

    void bus(const std::string& type, std::any data = {}) {
        engine::Pools::eventDispatcher->dispatchEventWith(type, false, std::move(data));
    }
    // Frames, each followed by a short real wait for the peer, until `done` or about 5 s.
    bool networkUntil(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            app->advanceFrame(FRAME);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Counts the bus events of a type from now on.
    std::shared_ptr<int> counter(const std::string& type) {
        auto count = std::make_shared<int>(0);
        _counters.emplace_back(
            engine::Pools::eventDispatcher->addEventListener(type, [count](rt::Event&) { ++*count; }));
        return count;
    }
    void streamCity() {
        start();
        ASSERT_TRUE(toLoginScreen());
        engine::GameConfig::SERVER_IP = "127.0.0.1";
        engine::GameConfig::SERVER_PORT = peer->port(Role::Entrance);
        engine::GameConfig::GAME_USERNAME = peer->options().account.userName;
        engine::GameConfig::GAME_USERPASS = peer->options().account.userPass;
        cityInits = counter(EventType::CITY_INIT_COMPLETE);
        game::LoginNetLogic::getInstance().connectionToEntranceServer();
        ASSERT_TRUE(networkUntil([&] { return *cityInits == 1; }));
        ASSERT_TRUE(layer().built());
        // The home city starts on the next frame.
        frames(2);
    }

    game::GameLayer& layer() const { return *root()->gameLayer(); }
    game::MapLayer& maps() const { return *layer().mapLayer(); }
    game::MainWindowsLayer& windows() const { return *layer().windowsLayer(); }

    std::unique_ptr<testpeer::TestPeer> peer;
    std::shared_ptr<int> cityInits;

private:
    std::vector<rt::ScopedListener> _counters;
};

TEST_F(GameLayerTest, AStreamedCityBuildsTheGameLayerOnce) {
    ASSERT_NO_FATAL_FAILURE(streamCity());
    game::GameLayer& built = layer();
    ASSERT_EQ(built.numChildren(), 5);
    EXPECT_EQ(built.getChildAt(0), built.mapLayer());
    EXPECT_EQ(built.getChildAt(1), built.mainUi());
    EXPECT_EQ(built.getChildAt(2), built.windowsLayer());
    EXPECT_EQ(built.getChildAt(3), built.hintLayer());
    EXPECT_EQ(built.getChildAt(4), built.noobLayer());
    EXPECT_EQ(engine::PanelManager::instance().parent(), built.windowsLayer());
    EXPECT_EQ(game::NoobView::layer(), built.noobLayer());

    // The city has started: the login screen and the version text go; the
    // city waits hidden for the tutorial, which then drops the loading scene.
    EXPECT_TRUE(maps().cityMap()->running());
    EXPECT_FALSE(maps().cityMap()->visible());
    EXPECT_FALSE(root()->loginMain()->visible());
    EXPECT_FALSE(game::LoginLoading::getInstance()->versionTxt()->visible());
    // The laid-out city completes the rendezvous: the tutorial progress is asked for.
    ASSERT_TRUE(
        networkUntil([&] { return !peer->frames(Role::Game, testpeer::PeerFrames::USER_TMP_DATA).empty(); }));
    auto tutorialAsks = peer->frames(Role::Game, testpeer::PeerFrames::USER_TMP_DATA);
    testpeer::WireReader ask(tutorialAsks[0].body());
    EXPECT_EQ(ask.u16(), 1);
    EXPECT_EQ(ask.u16(), 0);
    EXPECT_EQ(ask.u32(), 10001u);
    bus(EventType::SHOW_INIT_NOOB_VIEW);
    EXPECT_TRUE(maps().cityMap()->visible());
    EXPECT_FALSE(game::LoginLoading::getInstance()->visible());

    // A reconnection streams the city again: the same layers stay.
    const auto mapLayer = built.mapLayer();
    const auto city = maps().cityMap();
    game::LoginNetLogic::getInstance().reconnectionToServer();
    ASSERT_TRUE(networkUntil([&] { return *cityInits == 2; }));
    frames(2);
    EXPECT_EQ(layer().mapLayer(), mapLayer);
    EXPECT_EQ(maps().cityMap(), city);
    EXPECT_EQ(layer().numChildren(), 5);
    EXPECT_EQ(maps().numChildren(), 1);
    EXPECT_EQ(root()->loginShows(), 1);
}

TEST_F(GameLayerTest, MapSwitchingByBusEvents) {
    ASSERT_NO_FATAL_FAILURE(streamCity());
    bus(EventType::SHOW_INIT_NOOB_VIEW);
    std::vector<bool> mainButtons;
    rt::ScopedListener buttons = engine::Pools::eventDispatcher->addEventListener(
        EventType::CHANGE_MAIN_BTN,
        [&](rt::Event& e) { mainButtons.push_back(*std::any_cast<bool>(&e.data())); });
    auto& country = game::CountryData::getInstance();

    // The first switch makes the country map below the city; the city stays
    // drawn until the country map has started.
    bus(EventType::CHANGE_SCREEN_2_COUNTRY);
    ASSERT_TRUE(maps().countryMap());
    const auto countryMap = maps().countryMap();
    EXPECT_EQ(maps().getChildAt(0), countryMap);
    EXPECT_FALSE(maps().cityMap()->running());
    EXPECT_TRUE(maps().cityMap()->visible());
    frames(2);
    EXPECT_TRUE(countryMap->running());
    EXPECT_FALSE(maps().cityMap()->visible());
    EXPECT_TRUE(country.countrying);

    // Under a full-screen panel the current map hides; the other is left alone.
    bus(EventType::CHANGE_SWITCH_MAP, false);
    EXPECT_FALSE(countryMap->visible());
    bus(EventType::CHANGE_SWITCH_MAP, true);
    EXPECT_TRUE(countryMap->visible());
    EXPECT_FALSE(maps().cityMap()->visible());

    // Back to the city, which restarts and hides the country map.
    bus(EventType::CHANGE_SCREEN_2_COUNTRY);
    EXPECT_FALSE(countryMap->running());
    EXPECT_TRUE(maps().cityMap()->running());
    EXPECT_TRUE(maps().cityMap()->visible());
    EXPECT_FALSE(countryMap->visible());
    EXPECT_FALSE(country.countrying);
    bus(EventType::CHANGE_SWITCH_MAP, false);
    EXPECT_FALSE(maps().cityMap()->visible());
    EXPECT_FALSE(countryMap->visible());
    bus(EventType::CHANGE_SWITCH_MAP, true);

    // Later switches reuse the same country map.
    bus(EventType::CHANGE_SCREEN_2_COUNTRY);
    EXPECT_EQ(maps().countryMap(), countryMap);
    EXPECT_TRUE(countryMap->visible());
    EXPECT_TRUE(countryMap->running());
    EXPECT_FALSE(maps().cityMap()->visible());
    EXPECT_EQ(maps().numChildren(), 2);
    EXPECT_EQ(mainButtons, (std::vector<bool>{true, false, true}));
}

TEST_F(GameLayerTest, TheCityOpensTheCurtainOnlyWhenItIsClosed) {
    ASSERT_NO_FATAL_FAILURE(streamCity());
    bus(EventType::SHOW_INIT_NOOB_VIEW);
    // An idle curtain stays idle.
    bus(EventType::CITY_LOAD_COMPLETE);
    EXPECT_EQ(game::LoadHint::state(), game::LoadHint::IDLE);
    // The HUD's map button: the curtain closes, then the map switches.
    game::LoadHint::showLoad([this] { bus(EventType::CHANGE_SCREEN_2_COUNTRY); });
    frames(30);
    ASSERT_EQ(game::LoadHint::state(), game::LoadHint::CLOSED);
    ASSERT_TRUE(maps().countryMap());
    // Back to the city: once it has started the curtain opens.
    game::LoadHint::showLoad([] {});
    game::LoadHint::hideLoad();
    frames(30);
    game::LoadHint::showLoad([this] { bus(EventType::CHANGE_SCREEN_2_COUNTRY); });
    frames(30);
    EXPECT_EQ(game::LoadHint::state(), game::LoadHint::OPENING);
}

TEST_F(GameLayerTest, PanelsOfTheHud) {
    ASSERT_NO_FATAL_FAILURE(streamCity());
    auto& panels = engine::PanelManager::instance();
    const std::string hero = game::PanelClass::of<game::HeroMediator>().name();
    const std::string alliance = game::PanelClass::of<game::AllianceMediator>().name();
    bus(EventType::SHOW_HERO);
    EXPECT_TRUE(panels.hasPopupPanel(hero));
    // The alliance hub opens alone.
    bus(EventType::SHOW_ALLIANCE);
    EXPECT_TRUE(panels.hasPopupPanel(alliance));
    EXPECT_FALSE(panels.hasPopupPanel(hero));
}

TEST_F(GameLayerTest, BusyMask) {
    ASSERT_NO_FATAL_FAILURE(streamCity());
    game::AlertLayer& alerts = *root()->alertLayer();
    const int before = alerts.numChildren();
    // Without a mask, false does nothing.
    bus(EventType::MASK_LOADING_SHOW_HIDE, false);
    EXPECT_EQ(alerts.numChildren(), before);

    bus(EventType::MASK_LOADING_SHOW_HIDE, true);
    bus(EventType::MASK_LOADING_SHOW_HIDE, true);
    ASSERT_TRUE(alerts.maskLoading());
    const auto mask = alerts.maskLoading();
    EXPECT_EQ(alerts.numChildren(), before + 1) << "one mask however often it is asked for";
    EXPECT_EQ(alerts.getChildAt(-1), mask);
    EXPECT_DOUBLE_EQ(mask->background()->width(), engine::StageConstants::stageWidth);
    EXPECT_DOUBLE_EQ(mask->background()->height(), engine::StageConstants::stageHeight);
    EXPECT_DOUBLE_EQ(mask->background()->alpha(), 0.5);
    ASSERT_TRUE(mask->image());
    const double w = mask->image()->width(), h = mask->image()->height();
    EXPECT_NEAR(mask->image()->getBounds(mask.get()).x,
                std::floor((engine::StageConstants::stageWidth - w) / 2), 1);
    EXPECT_NEAR(mask->image()->getBounds(mask.get()).y,
                std::floor((engine::StageConstants::stageHeight - h) / 2), 1);
    // Every touch beneath it is caught.
    EXPECT_EQ(app->stage().hitTest({10, 10}), mask->background().get());
    // One turn a second.
    frames(15);
    EXPECT_NEAR(mask->image()->rotation(), std::numbers::pi / 2, 0.05);

    const auto tween = mask->tween();
    bus(EventType::MASK_LOADING_SHOW_HIDE, false);
    EXPECT_FALSE(alerts.maskLoading());
    EXPECT_EQ(alerts.numChildren(), before);
    EXPECT_FALSE(app->juggler().contains(tween));
}

// The city-warning flash: pulses of four 0.5 s fades, then 3 s of rest.
class WarningFlashTest : public GameLayerTest {
protected:
    void march(uint32_t id, uint32_t type) {
        auto vo = std::make_shared<game::MapMarchDataReceiveVo>();
        vo->i64MarchID = game::UInt64(id, 0);
        vo->sMarchType = type;
        game::MarchTowerData::getInstance().add(vo);
    }
    void warn() { bus(EventType::CITY_WARNNING, std::make_shared<game::MapMarchDataReceiveVo>()); }
    rt::Scale9Image* image() const { return windows().warnImage().get(); }
    bool shown() const { return image() && image()->parent() == &windows(); }
    double alpha() const { return image()->alpha(); }
};

TEST_F(WarningFlashTest, PulsesAndRests) {
    ASSERT_NO_FATAL_FAILURE(streamCity());
    march(7, game::MapMarchType::MARCH_TYPE_REINFORCING);
    warn();
    ASSERT_TRUE(shown());
    EXPECT_EQ(windows().warnName(), "s9_refeinEffect");
    EXPECT_EQ(windows().getChildAt(-1).get(), image());
    EXPECT_FALSE(image()->touchable());
    EXPECT_DOUBLE_EQ(image()->width(), engine::StageConstants::stageWidth);
    EXPECT_DOUBLE_EQ(image()->height(), engine::StageConstants::stageHeight);
    // 0 to 1 to 0 to 1 to 0 in 2 s.
    const double expected[] = {0, 0.5, 1, 0.5, 0, 0.5, 1, 0.5, 0};
    for (double a : expected) {
        EXPECT_NEAR(alpha(), a, 0.05) << seconds();
        frames(15);
    }
    // 2.27 s now; the rest lasts from 2 s to 5 s.
    frames(1);
    EXPECT_FALSE(windows().pulsing());
    frames(160);
    EXPECT_FALSE(windows().pulsing()) << "3 s of rest";
    frames(10);
    EXPECT_TRUE(windows().pulsing());
    EXPECT_GT(alpha(), 0);

    // A scouting march turns it into the attack flash.
    march(8, game::MapMarchType::MARCH_TYPE_SCOUT);
    warn();
    EXPECT_EQ(windows().warnName(), "s9_atkEffect");
    EXPECT_EQ(windows().numChildren(), 1) << "the old image is taken off";
}

TEST_F(WarningFlashTest, StopsAndTheWarningAfterAStop) {
    ASSERT_NO_FATAL_FAILURE(streamCity());
    march(7, game::MapMarchType::MARCH_TYPE_RALLY);
    warn();
    ASSERT_TRUE(shown());
    // The watchtower opens: off, and the next warning is ignored.
    bus(EventType::CITY_WARNNING, std::string("stop"));
    EXPECT_FALSE(shown());
    EXPECT_FALSE(windows().pulsing());
    warn();
    EXPECT_FALSE(shown());
    frames(400);
    EXPECT_FALSE(shown());
    warn();
    EXPECT_TRUE(shown());
    EXPECT_EQ(windows().warnName(), "s9_atkEffect");

    // No march left: a warning stops the flash at once, and it stays off.
    game::MarchTowerData::getInstance().remove("7");
    warn();
    EXPECT_FALSE(shown());
    frames(400);
    EXPECT_FALSE(shown());
}

TEST_F(WarningFlashTest, OnTheCountryMapItPulsesUnseen) {
    ASSERT_NO_FATAL_FAILURE(streamCity());
    bus(EventType::SHOW_INIT_NOOB_VIEW);
    bus(EventType::CHANGE_SCREEN_2_COUNTRY);
    frames(2);
    ASSERT_TRUE(game::CountryData::getInstance().countrying);
    march(7, game::MapMarchType::MARCH_TYPE_COLLECT);
    warn();
    ASSERT_TRUE(shown());
    EXPECT_FALSE(image()->visible());
    EXPECT_TRUE(windows().pulsing());
    // Back in the city, the next pulse is seen.
    bus(EventType::CHANGE_SCREEN_2_COUNTRY);
    frames(5 * 60 + 30);
    EXPECT_TRUE(windows().pulsing());
    EXPECT_TRUE(image()->visible());
}

// The key asks the channel to log out: the desktop adapter logs the game out
// and shows the login screen again; the publisher's leaves it to its SDK.
TEST_F(GameLayerTest, TheDebugLogoutKeyOnlyWithTheDebugSwitch) {
    struct Case {
        const char* platform;
        bool debug;
        bool loggedOut;
    };
    for (const Case& c : {Case{"qv", false, false}, Case{"qv", true, true}, Case{"pellam", true, false}}) {
        SCOPED_TRACE(std::string(c.platform) + (c.debug ? " debug" : " release"));
        TearDown();
        SetUp();
        set("platform", c.platform);
        set("debug", c.debug ? "true" : "false");
        ASSERT_NO_FATAL_FAILURE(streamCity());
        rt::KeyboardEvent q(rt::KeyboardEvent::KEY_DOWN, game::MainWindowsLayer::KEY_LOGOUT);
        app->stage().dispatchKeyboardEvent(q);
        EXPECT_EQ(root()->loginShows(), c.loggedOut ? 2 : 1);
        EXPECT_EQ(root()->loginMain()->visible(), c.loggedOut);
        EXPECT_EQ(game::CommonNet::GAME_SOCKET == nullptr, c.loggedOut) << "the logout drops the connection";
    }
}

}  // namespace
}  // namespace roottest
