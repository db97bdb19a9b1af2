/*
 * Starts the client on a sample app and steps it frame by frame to the login screen, checking
 * layers, gauge texts, SDK calls and what happens when a start-up file is missing. A test first
 * puts its settings and files in place, then calls start(), then moves time on with frames(),
 * frameUntil() or toLoginScreen(); what is set after start() may come too late for the start-up to
 * see. Results are read from root() and from process-wide singletons such as LoginLoading and
 * Pools, so the tests rely on the fixture to renew that state between runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <typeinfo>
#include <vector>

#include "RootFixture.h"
#include "engine/display/JTextField.h"
#include "game/AlertLayer.h"
#include "game/GameLayer.h"
#include "game/common/ShowLoading.h"
#include "game/data/MyStaticData.h"
#include "game/data/type/BuildType.h"
#include "game/data/type/EventType.h"
#include "game/module/city/logic/BuildingPanels.h"
#include "game/module/resourceBuildings/view/GoldMineMediator.h"
#include "game/net/core/LanguageText.h"
#include "runtime/anim/Juggler.h"
#include "runtime/app/Log.h"
#include "runtime/assets/AssetStore.h"
#include "runtime/codec/Value.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/Image.h"
#include "runtime/ext/StandInExtension.h"

namespace roottest {
namespace {

// The root's children as the names of their classes, bottom-up.
std::vector<std::string> layerKinds(const rt::DisplayObjectContainer& root) {
    // A child of no listed class goes in under its typeid name instead of being skipped, so an
    // unexpected layer makes the comparison fail and shows up in its message.
    std::vector<std::string> kinds;
    for (int i = 0; i < root.numChildren(); ++i) {
        const rt::DisplayObject& child = *root.getChildAt(i);
        if (dynamic_cast<const game::GameLayer*>(&child))
            kinds.push_back("game layer");
        else if (dynamic_cast<const game::LoginLoading*>(&child))
            kinds.push_back("loading scene");
        else if (dynamic_cast<const game::LoginMain*>(&child))
            kinds.push_back("login screen");
        else if (dynamic_cast<const game::AlertLayer*>(&child))
            kinds.push_back("alert layer");
        else if (dynamic_cast<const rt::Image*>(&child))
            kinds.push_back("splash");
        else
            kinds.push_back(typeid(child).name());
    }
    return kinds;
}

// What the gauge shows after one frame.
struct GaugeState {
    std::string text;
    double ratio;
    // Compares the ratio exactly, with no tolerance. The gauge recorder below relies on it: a
    // state equal to the last one kept is a repeat, and even the smallest step counts as new.
    bool operator==(const GaugeState&) const = default;
};

class StartupSequenceTest : public RootFixture {};

TEST_F(StartupSequenceTest, SplashLayersGaugeAndLoginScreenInOrder) {
    start();
    // A frame is 1/60 s, so 11 frames are about 183 ms and the root must still be missing; two
    // more make about 217 ms, past the delay.
    frames(11);
    EXPECT_EQ(root(), nullptr) << "the stage starts 200 ms after the main class is on it";
    frames(2);
    ASSERT_NE(root(), nullptr);
    const double made = seconds();
    EXPECT_NE(engine::Pools::juggler, nullptr);
    EXPECT_NE(engine::Pools::resource, nullptr);
    EXPECT_NE(engine::Pools::staticData, nullptr);
    EXPECT_NE(engine::Pools::eventDispatcher, nullptr);
    EXPECT_NE(engine::Pools::assetsManager, nullptr);
    EXPECT_EQ(engine::GameConfig::ASSETS_PATH, "assetsPath/") << "no update unpacked yet";

    // The layers as they stand the moment the alert layer joins them.
    std::vector<std::string> firstTree;
    // ADDED also arrives for other children, so the snapshot waits until the alert layer exists
    // and has a parent. The empty() check keeps the first snapshot; later additions would
    // otherwise overwrite it with a tree from which the splash may be gone.
    rt::ScopedListener added = root()->addEventListener(rt::DisplayEvents::ADDED, [&](rt::Event&) {
        if (firstTree.empty() && root()->alertLayer() && root()->alertLayer()->parent()) {
            firstTree = layerKinds(*root());
        }
    });

    // The splash fades in over 0.5 s and stays; 1 s after its fade-in began the game starts.
    ASSERT_TRUE(frameUntil([&] { return root()->splashImage() != nullptr; }));
    const double splashAt = seconds();
    EXPECT_LT(splashAt - made, 0.05);
    // 15 frames are 0.25 s, half of the fade. One frame changes the alpha by about 0.033, so the
    // tolerance of 0.04 forgives being one frame off.
    frames(15);
    EXPECT_NEAR(root()->splashImage()->alpha(), 0.5, 0.04);
    frames(15);
    EXPECT_DOUBLE_EQ(root()->splashImage()->alpha(), 1);
    EXPECT_FALSE(root()->gameLayer());
    ASSERT_TRUE(frameUntil([&] { return root()->gameLayer() != nullptr; }));
    EXPECT_NEAR(seconds() - splashAt, 1.0, 0.04);
    // The login screen is already a child here although it has not been shown, so its place in the
    // tree does not tell whether the player sees it; loginShown() answers that.
    EXPECT_EQ(firstTree, (std::vector<std::string>{"game layer", "loading scene", "splash", "login screen",
                                                   "alert layer"}));
    EXPECT_EQ(root()->gameLayer()->numChildren(), 0) << "empty until the city arrives";
    EXPECT_TRUE(engine::Pools::juggler && app->juggler().contains(engine::Pools::juggler));

    // Gauge texts and ratios, frame by frame, until the login screen shows.
    std::vector<GaugeState> gauge;
    ASSERT_TRUE(frameUntil([&] {
        // The gauge is shown at 0 before its first text; from then on each state counts.
        auto g = loadingGauge();
        if (g && !g->label()->text().empty()) {
            GaugeState now{g->label()->text(), game::LoginLoading::getInstance()->ratio()};
            // Frames that change nothing are dropped, so the list holds transitions and its length
            // does not depend on how many frames a step takes.
            if (gauge.empty() || !(gauge.back() == now)) gauge.push_back(now);
        }
        return loginShown();
    }));
    EXPECT_EQ(layerKinds(*root()),
              (std::vector<std::string>{"game layer", "loading scene", "login screen", "alert layer"}));
    const std::string initConfig = game::languageText("initConfig");
    const std::string initUi = game::languageText("initUi");
    ASSERT_FALSE(initConfig.empty());
    ASSERT_FALSE(initUi.empty());
    // One state for the configuration text and at least two for the UI text; the checks below
    // index and compare on that basis.
    ASSERT_GE(gauge.size(), 3u);
    EXPECT_EQ(gauge.front(), (GaugeState{initConfig, 1}));
    size_t uiSteps = 0;
    for (size_t i = 1; i < gauge.size(); ++i) {
        EXPECT_EQ(gauge[i].text, initUi) << i;
        // The first UI state is compared with 0, not with its predecessor, because the
        // configuration state before it stands at 1. With ratios 1, 0.3, 0.7, 1 the checks are 0.3
        // >= 0, 0.7 >= 0.3 and 1 >= 0.7; comparing 0.3 with the leading 1 would fail.
        EXPECT_GE(gauge[i].ratio, i > 1 ? gauge[i - 1].ratio : 0) << i;
        if (gauge[i].ratio < 1) ++uiSteps;
    }
    EXPECT_GE(uiSteps, 2u) << "the pack loads in steps";
    EXPECT_DOUBLE_EQ(gauge.back().ratio, 1);

    // The login screen: the loading scene stays behind it with its gauge hidden.
    EXPECT_TRUE(root()->loaded());
    EXPECT_TRUE(root()->loginMain()->visible());
    EXPECT_TRUE(game::LoginLoading::getInstance()->visible());
    EXPECT_FALSE(loadingGauge()->visible());
    ASSERT_TRUE(game::LoginLoading::getInstance()->versionTxt());
    EXPECT_TRUE(game::LoginLoading::getInstance()->versionTxt()->visible());
    EXPECT_EQ(game::LoginLoading::getInstance()->versionTxt()->parent(), &app->stage())
        << "the version text lies above the app's root";
    // The cast is unchecked: it holds because the start-up has put a MyStaticData into the pool by
    // the time the login screen shows.
    EXPECT_GT(static_cast<game::MyStaticData&>(*engine::Pools::staticData).liveness.size(), 0u)
        << "the database was read";
    // The tables are filled by now, yet the raw database bytes can no longer be fetched from the
    // assets manager.
    EXPECT_EQ(engine::Pools::assetsManager->getByteArray(game::Game::DATABASE_NAME), nullptr);
    // Two more seconds of frames give a second showing the chance to happen, so the count proves
    // more than a check at the first frame would.
    frames(120);
    EXPECT_EQ(root()->loginShows(), 1);

    // The panels a tapped city slot opens are in place: the gold mine's is its own.
    const auto goldMine = game::BuildType::getClass(game::BuildType::GOLD_MINE);
    ASSERT_TRUE(goldMine);
    const auto panel = game::BuildingPanels::make(*goldMine, game::BuildType::GOLD_MINE, nullptr);
    // The cast tells the mine's own panel from a general one. A failed EXPECT does not end the
    // test, hence the null check before the panel is disposed of.
    EXPECT_TRUE(std::dynamic_pointer_cast<game::GoldMineMediator>(panel));
    if (panel) panel->dipsose();
}

// The game layer is checked on the very frame the root is first seen, with no further frames
// between, so a start that still waited for the splash's second would fail here.
TEST_F(StartupSequenceTest, WithoutTheSplashTheGameStartsInItsConstructor) {
    set("splash", "false");
    start();
    ASSERT_TRUE(frameUntil([&] { return root() != nullptr; }));
    EXPECT_TRUE(root()->gameLayer());
    EXPECT_EQ(root()->splashImage(), nullptr);
    ASSERT_TRUE(toLoginScreen());
    EXPECT_EQ(root()->loginShows(), 1);
}

// Whichever of the UI pack and the channel SDK is ready second shows the login screen, once.
TEST_F(StartupSequenceTest, TheChannelSdkReadyAfterTheUiPack) {
    set("splash", "false");
    start();
    ASSERT_TRUE(frameUntil([&] { return root() != nullptr; }));
    // The manager must have been initialised first: only then does the reset put the start-up back
    // to a channel that has yet to answer. It also has to happen before the pack has loaded, or
    // the login screen would already be up.
    ASSERT_TRUE(game::PlatformManager::getInstance().inited());
    // A channel whose SDK has not answered yet.
    game::PlatformManager::resetForTests();
    ASSERT_TRUE(frameUntil([&] { return root()->loaded(); }));
    frames(120);
    EXPECT_EQ(root()->loginShows(), 0);
    EXPECT_TRUE(loadingGauge()->visible()) << "the start-up waits on the loading scene";

    game::PlatformManager::getInstance().initialize();
    // The callback stands in for the SDK's answer and reports to the root. Nothing may show inside
    // this call, since the answer is delivered with the next frame.
    game::PlatformManager::getInstance().sdkInit([this] { root()->platformInited(); });
    EXPECT_EQ(root()->loginShows(), 0) << "the SDK answers at the next frame";
    frames(1);
    EXPECT_EQ(root()->loginShows(), 1);
    EXPECT_FALSE(loadingGauge()->visible());
    frames(60);
    EXPECT_EQ(root()->loginShows(), 1);
}

TEST_F(StartupSequenceTest, LoginMessagesDriveTheLoadingScene) {
    set("splash", "false");
    start();
    ASSERT_TRUE(toLoginScreen());
    auto& scene = *game::LoginLoading::getInstance();
    // Builds the loosely typed form of a message, in which members may be left out; the cases use
    // that to check the defaults for isShow and progress.
    auto record = [](std::initializer_list<std::pair<const char*, rt::Value>> members) {
        rt::Value value = rt::Value::object();
        for (const auto& [key, member] : members) value.set(key, member);
        return value;
    };
    struct Case {
        const char* name;
        // std::any keeps the exact type it is given. Plain text is therefore wrapped in
        // std::string in the table, as a bare literal would be stored as a const char* and be
        // another case.
        std::any data;
        bool visibleBefore;
        bool visible;
        double ratio;
        std::string text;
    };
    const Case cases[] = {
        {"text keeps the visibility", std::string("Connecting"), false, false, 1, "Connecting"},
        {"showLoading record", game::LoadingMessage{"Half", 0.5, true}, false, true, 0.5, "Half"},
        {"hidden record", game::LoadingMessage{"Away", 0.25, false}, true, false, 0.25, "Away"},
        {"record without isShow shows", record({{"message", "Shown"}, {"progress", 0.75}}), false, true, 0.75,
         "Shown"},
        {"record without progress is full", record({{"message", "Full"}, {"isShow", false}}), true, false, 1,
         "Full"},
        {"text value", rt::Value("Plain"), true, true, 1, "Plain"},
    };
    for (const Case& c : cases) {
        // The scene starts from a ratio and text that no case expects, so leftovers from the case
        // before cannot pass. For records the starting visibility is the opposite of the expected
        // one; for plain text it is the same, because text must leave it alone.
        scene.setVisible(c.visibleBefore);
        scene.setRatio(0.1, "before");
        engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::LOGIN_SHOW_MESSAGE, false, c.data);
        EXPECT_EQ(scene.visible(), c.visible) << c.name;
        EXPECT_DOUBLE_EQ(scene.ratio(), c.ratio) << c.name;
        EXPECT_EQ(loadingGauge()->label()->text(), c.text) << c.name;
        EXPECT_TRUE(loadingGauge()->visible()) << c.name;
    }
    rt::LogCapture log;
    scene.setVisible(true);
    scene.setRatio(0.1, "before");
    // An int is none of the accepted kinds: the message is logged as an error and the ratio stays
    // at the 0.1 set above.
    engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::LOGIN_SHOW_MESSAGE, false, 42);
    EXPECT_TRUE(log.contains("[ERROR] "));
    EXPECT_DOUBLE_EQ(scene.ratio(), 0.1);

    // The login road's own status texts go through the same scene.
    root()->showMessage("Checking", false);
    EXPECT_FALSE(scene.visible());
    EXPECT_DOUBLE_EQ(scene.ratio(), 1);
    EXPECT_EQ(loadingGauge()->label()->text(), "Checking");
}

// A start-up file that is missing: what the player ends up with.
TEST_F(StartupSequenceTest, MissingStartUpFiles) {
    struct Case {
        const char* removed;
        bool loginShows;
        const char* error;
    };
    const Case cases[] = {
        {"assetsPath/data/database.cfg", true, "configuration database"},
        {"assetsPath/locale/zh-CN/word.lag", true, "langugaeWord"},
        {"assets/ui/pack.json", false, "UiAssets"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.removed);
        // The framework runs SetUp once for the whole test, so each case ends the running client
        // and begins a new one by hand. Without this the second case would meet a client that has
        // already started.
        TearDown();
        SetUp();
        fs::remove(copySampleApp() / c.removed);
        set("splash", "false");
        rt::LogCapture log;
        start();
        // Either outcome ends the wait, so a case that should fail but shows the login screen is
        // reported by the checks below, not by a timeout. The 30 frames after it show that the
        // outcome lasts.
        ASSERT_TRUE(frameUntil([&] { return root() && (loginShown() || root()->failed()); }));
        frames(30);
        EXPECT_EQ(loginShown(), c.loginShows);
        EXPECT_EQ(root()->failed(), !c.loginShows);
        // Both the error mark and the name must be in the same line; an unrelated error elsewhere
        // in the log does not count.
        bool named = false;
        for (const std::string& line : log.lines())
            if (line.find("[ERROR] ") != std::string::npos && line.find(c.error) != std::string::npos)
                named = true;
        EXPECT_TRUE(named) << "an error line names " << c.error;
        if (!c.loginShows) {
            EXPECT_TRUE(game::LoginLoading::getInstance()->visible());
        }
    }
}

TEST_F(StartupSequenceTest, AnalyticsAreStartedOnceWithTheirOnlyCall) {
    set("splash", "false");
    start();
    ASSERT_TRUE(toLoginScreen());
    auto analytics = rt::ExtensionRegistry::getInstance().standIn("com.sarnholt.Analytics");
    // callNames() is compared as a whole list, so a second init or a different call fails the test
    // too.
    EXPECT_EQ(analytics->callNames(), (std::vector<std::string>{"init"}));
}

// The sample build signs in through the publisher's SDK: its stand-in answers the initialisation between
// frames.
TEST_F(StartupSequenceTest, ThePublishersSdkIsInitialisedWithTheBuildsAppIdAndKey) {
    set("splash", "false");
    start();
    ASSERT_TRUE(toLoginScreen());
    auto sdk = rt::ExtensionRegistry::getInstance().standIn("pellamaneas");
    // This has to be an ASSERT: the next check reads calls()[0], which must exist.
    ASSERT_EQ(sdk->callNames(), std::vector<std::string>{"init"});
    EXPECT_EQ(sdk->calls()[0].args,
              (std::vector<rt::Value>{101, "0123456789abcdef0123456789abcdef", "", false, true}));
}

// An update unpacked in an earlier run: the loading scene's version text carries the memo's numbers.
TEST_F(StartupSequenceTest, TheVersionTextShowsTheMemoOfTheWritableRoot) {
    // The folder is laid out as an earlier update would have left it, files first and memo after,
    // and all of it before start().
    const fs::path root = fs::path(documents.path()) / game::AssetsPathConfig::ROOT_FOLDER;
    fs::create_directories(root);
    fs::copy(fs::path(testsupport::sampleAppDir()) / "assetsPath", root / "assetsPath",
             fs::copy_options::recursive);
    documents.write(
        std::string(game::AssetsPathConfig::ROOT_FOLDER) + "/" + game::AssetsPathConfig::MEMO_FILE,
        std::string("<root><Resource>3</Resource><Update>5</Update><Cfg>4</Cfg></root>"));
    set("splash", "false");
    start();
    ASSERT_TRUE(toLoginScreen());
    const std::string text = game::LoginLoading::getInstance()->versionTxt()->text();
    // The three numbers differ, so the order is proven as well: Resource 3, Update 5, Cfg 4 give
    // "[3.5.4]", whose 7 characters are cut from the end of the text.
    EXPECT_EQ(text.substr(text.size() - 7), "[3.5.4]") << text;
}

}  // namespace
}  // namespace roottest
