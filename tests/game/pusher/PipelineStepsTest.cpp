// The steps of the update chain one by one: the version query's retries,
// refusals and faults, the forced client update, a step run on its own and
// local notifications.

#include <gtest/gtest.h>

#include "PipelineFixture.h"
#include "game/net/session/PusherConfig.h"
#include "game/pusher/interfaces/IPusherCharge.h"
#include "game/pusher/version/VersionWaiter.h"
#include "runtime/app/Log.h"
#include "runtime/app/NativeApplication.h"
#include "runtime/ext/ExtensionRegistry.h"
#include "runtime/ext/StandInExtension.h"

namespace {

using namespace pipelinetest;
using engine::GameConfig;
using game::PusherConfig;
using game::PusherFecade;
using testpeer::GatewayAnswer;

class PipelineStepsTest : public PipelineFixture {
protected:
    static std::vector<std::string> openedUrls() { return rt::NativeApplication::getInstance().openedUrls(); }
};

TEST_F(PipelineStepsTest, TheVersionQueryRepeatsUntilItsFirstAnswerAndTakesOnlyThatOne) {
    // With the answer held back the query stays open, and two seconds later the chain asks again,
    // so two queries are waiting at the same time.
    peer->gateway().hold("getVersion");
    run();
    ASSERT_TRUE(awaitCall("getVersion", 1));
    advanceClock(2000);
    ASSERT_TRUE(awaitCall("getVersion", 2));
    EXPECT_EQ(peer->gateway().heldCount(), 2u);
    // The normal answers are back before the held queries are released. Both queries then get a
    // usable answer, and one completion shows that the second changed nothing.
    peer->installGatewayDefaults();
    peer->gateway().releaseHeld();
    ASSERT_TRUE(awaitCompletion());
    settle();
    EXPECT_EQ(completions, 1) << "the second answer is ignored";
    // Six seconds are three times the interval between the queries, so an asking timer still
    // running would have raised the count above 2.
    advanceClock(6000);
    EXPECT_EQ(gatewayCalls("getVersion"), 2u) << "the asking stopped";
}

TEST_F(PipelineStepsTest, AnAnswerThatHoldsNoVersionsEndsTheRunInItsDialog) {
    // The refused answers are texts that parse to 0, null and false, a real false, text that is no
    // JSON, and JSON that is an array and not an object.
    for (const rt::Value& answer : {rt::Value("0"), rt::Value("null"), rt::Value("false"), rt::Value(false),
                                    rt::Value("not json"), rt::Value("[1]")}) {
        SCOPED_TRACE(answer.toText());
        // Each answer needs a fresh run. The first round takes down the state the framework has
        // just set up, and the framework's own TearDown ends the last round.
        TearDown();
        SetUp();
        peer->gateway().answer("getVersion", answer);
        run();
        ASSERT_TRUE(pump([] { return engine::JAlert::hasOne(); }));
        EXPECT_EQ(dialogTexts().back(), "Refused [qv]");
        EXPECT_EQ(completions, 0);
        press(0);
        EXPECT_TRUE(exited());
    }
}

// A fault shows its dialog; the asking goes on, and the answer that then comes closes it and goes on.
TEST_F(PipelineStepsTest, AMemoThatCannotBeKeptEndsTheRunInTheStorageDialogBeforeTheVersionQuery) {
    // The disk refuses the memo in memory: a folder stands in its place.
    const auto file = std::filesystem::path(GameConfig::FILE_NAME) / game::AssetsPathConfig::MEMO_FILE;
    rt::File::remove(file);
    // The child inside the folder keeps it from being removed as an empty one, so the memo cannot
    // be written in its place.
    rt::File::makeFolders(file / "taken");
    run();
    ASSERT_TRUE(pump([] { return engine::JAlert::hasOne(); }));
    EXPECT_EQ(dialogTexts().back(), "No storage");
    // Leaves time for a query that was sent in spite of the dialog to reach the gateway, so that
    // the count of 0 below means something.
    settle();
    EXPECT_EQ(gatewayCalls("getVersion"), 0u);
    press(0);
    EXPECT_TRUE(exited());
    EXPECT_EQ(completions, 0);
}

TEST_F(PipelineStepsTest, AFaultDialogIsClosedByALaterAnswer) {
    peer->gateway().fault("getVersion");
    run();
    ASSERT_TRUE(pump([] { return engine::JAlert::hasOne(); }));
    EXPECT_EQ(dialogTexts(), std::vector<std::string>{"Version query failed"});
    // The asking goes on behind the open dialog. The query two seconds later gets the normal
    // answer, which closes the dialog without a button being pressed and lets the chain complete.
    peer->installGatewayDefaults();
    advanceClock(2000);
    ASSERT_TRUE(awaitCompletion());
    EXPECT_FALSE(engine::JAlert::hasOne());
    EXPECT_FALSE(exited());
}

TEST_F(PipelineStepsTest, TheServerSwitchesReachThePusherChargeViews) {
    // Notes the switch as it stands at the moment of the call. A single false in `seen` shows that
    // the server's value was in place before the view was told, and that it was told once.
    struct Charge : game::IPusherCharge {
        std::vector<bool> seen;
        void pusherCharge() override { seen.push_back(PusherConfig::CLIENT_CHARGE); }
    } view;
    game::InterFaceManager::getInstance().add(&view);
    peer->options().versions.clientType = R"({"charge": 0, "payone": 1})";
    run();
    ASSERT_TRUE(awaitCompletion());
    EXPECT_EQ(view.seen, std::vector<bool>{false});
    EXPECT_TRUE(PusherConfig::CLIENT_PAYONE);
    // The manager was given the address of a local object, so it has to be taken out before the
    // test returns.
    game::InterFaceManager::getInstance().remove(&view);
}

TEST_F(PipelineStepsTest, TheForcedUpdateDemandsANewerBuild) {
    // One row sets what the server publishes and the platform it runs on, then says what is
    // expected: whether a dialog opens and with which text, the addresses opened by `button`, and
    // whether the app quits.
    struct Case {
        const char* name;
        uint32_t enforce;
        const char* published;
        const char* url;
        const char* os;
        uint32_t button;  // pressed in the dialog; unused when none is shown
        bool dialog;
        const char* text;
        std::vector<std::string> opened;
        bool quits;
    };
    const char* store = "https://store.example/sarnholt/";
    // The running build counts as 1.0.0, so 1.0.10 is newer and the same number asks for nothing.
    // Button 2 opens the published address as it stands, button 1 opens the package file under it,
    // and 0 only closes. On Android a note follows the server's text. With no address the server's
    // text is dropped, and a fixed sentence ending in the version takes its place.
    const Case cases[] = {
        {"not enforced", 0, "1.1.0", store, "ios", 0, false, "", {}, false},
        {"the same version", 1, "1.0.0", store, "ios", 0, false, "", {}, false},
        {"iOS: OK opens the store and quits", 1, "1.0.10", store, "ios", 2, true, "Notes", {store}, true},
        {"the browser button opens the package",
         1,
         "1.1.0",
         store,
         "android",
         1,
         true,
         "Notes\n\n(Android)",
         {std::string(store) + "Game_qv_1.1.0_7.apk"},
         true},
        {"the close button quits", 1, "1.1.0", store, "win", 0, true, "Notes", {}, true},
        {"no address: the fixed text, and closing quits",
         1,
         "2.0",
         "",
         "android",
         0,
         true,
         "有新版本可以更新，请更新到最新版本2.0",
         {},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        GameConfig::OS = c.os;
        peer->options().versions.enforceUpdate = c.enforce;
        peer->options().versions.clientVersion = c.published;
        peer->options().versions.clientUrl = c.url;
        peer->options().versions.inputLog = "Notes";
        run();
        // Without a dialog the chain has to go on to its end, which also proves that the check did
        // not stop it silently.
        if (!c.dialog) {
            ASSERT_TRUE(awaitCompletion());
            EXPECT_FALSE(engine::JAlert::hasOne());
            continue;
        }
        ASSERT_TRUE(pump([] { return engine::JAlert::hasOne(); }));
        EXPECT_EQ(dialogTexts().back(), c.text);
        press(c.button);
        EXPECT_EQ(openedUrls(), c.opened);
        EXPECT_EQ(exited(), c.quits);
        EXPECT_EQ(completions, 0) << "the chain stops";
    }
}

// Nothing installs a build on a desktop: the address opens, and the dialog that quits ends the run.
TEST_F(PipelineStepsTest, OnADesktopTheForcedUpdateOpensTheAddressAndEndsInTheDialogThatQuits) {
    const char* store = "https://store.example/sarnholt/";
    GameConfig::OS = "win";
    onWifi(false);  // a desktop counts as Wi-Fi all the same
    peer->options().versions.enforceUpdate = 1;
    peer->options().versions.clientVersion = "1.1.0";
    peer->options().versions.clientUrl = store;
    peer->options().versions.inputLog = "Notes";
    run();
    ASSERT_TRUE(pump([] { return engine::JAlert::hasOne(); }));
    EXPECT_EQ(dialogTexts().back(), "Notes");
    // Unlike on iOS, OK does not quit here. The address opens and a second dialog takes the place
    // of the first, so the player is not left with nothing to press.
    press(2);
    EXPECT_EQ(openedUrls(), std::vector<std::string>{store});
    EXPECT_FALSE(exited());
    ASSERT_TRUE(engine::JAlert::hasOne()) << "not left on the loading scene";
    EXPECT_EQ(dialogTexts().back(), std::string(game::VersionWaiter::NO_ADDRESS_TEXT) + "1.1.0");
    press(2);
    EXPECT_TRUE(exited());
    EXPECT_EQ(completions, 0) << "the chain stops";
}

// A build fetched over a plain connection could be replaced on the way: whatever button would open
// such an address, nothing opens, and a dialog that quits says why.
TEST_F(PipelineStepsTest, AnAddressThatIsNotHttpsOpensNothingAndTheDialogSaysWhy) {
    struct Case {
        const char* os;
        uint32_t button;
    };
    // Both ways to an address are covered: OK, which opens it directly, and the browser button,
    // which opens the package under it. The refusal has to hold for each of them.
    const Case cases[] = {{"ios", 2}, {"win", 2}, {"ios", 1}, {"android", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.os) + " button " + std::to_string(c.button));
        TearDown();
        SetUp();
        GameConfig::OS = c.os;
        peer->options().versions.enforceUpdate = 1;
        peer->options().versions.clientVersion = "1.1.0";
        peer->options().versions.clientUrl = "http://store.example/";
        peer->options().versions.inputLog = "Notes";
        run();
        ASSERT_TRUE(pump([] { return engine::JAlert::hasOne(); }));
        press(c.button);
        EXPECT_TRUE(openedUrls().empty());
        EXPECT_FALSE(exited()) << "not before the player has read why";
        ASSERT_TRUE(engine::JAlert::hasOne());
        // The dialog names the version, not the refused address. It takes a second press to quit,
        // so the test presses once for the update and once for the notice.
        EXPECT_EQ(dialogTexts().back(), "Not a secure address: 1.1.0");
        press(2);
        EXPECT_TRUE(exited());
        EXPECT_EQ(completions, 0) << "the chain stops";
    }
}

TEST_F(PipelineStepsTest, OnAndroidTheUpdateExtensionFetchesTheNewBuild) {
    auto pusher = rt::ExtensionRegistry::getInstance().standIn("drevAppPusher");
    GameConfig::OS = "android";
    // With channel "0" the package name is expected as Game_qv_1.3.0.apk, without the "_7" that
    // the browser case of TheForcedUpdateDemandsANewerBuild has before its ending.
    GameConfig::CHANNEL = "0";
    onWifi(false);
    peer->options().versions.enforceUpdate = 1;
    peer->options().versions.clientVersion = "1.3.0";
    peer->options().versions.clientUrl = "https://dl.example/apk/";
    peer->options().versions.inputLog = "Notes";
    run();
    ASSERT_TRUE(pump([] { return engine::JAlert::hasOne(); }));
    EXPECT_EQ(dialogTexts().back(), "Notes\n\n(mobile data)\n\n(Android)");
    EXPECT_EQ(shown.back(), "New version 1.3.0");
    // OK on Android hands the work to the extension in a single call and leaves the app running,
    // where iOS opens the store and quits.
    press(2);
    EXPECT_FALSE(exited());
    ASSERT_EQ(pusher->callNames(), std::vector<std::string>{"ane_update"});
    const auto& args = pusher->calls()[0].args;
    ASSERT_EQ(args.size(), 9u);
    // The arguments go by position, so their order is part of the agreement with the extension.
    // The first joins the published address and the package name, while the second is a fixed file
    // name without a version.
    EXPECT_EQ(args[0], rt::Value("https://dl.example/apk/Game_qv_1.3.0.apk"));
    EXPECT_EQ(args[1], rt::Value("Game.apk"));
    EXPECT_EQ(args[3], rt::Value("Downloading Game_qv_1.3.0.apk  "));
    EXPECT_EQ(args[4], rt::Value(documentsFolder + "/kavrel1990jdk3305_sh/"));
    EXPECT_EQ(args[5], rt::Value("1.0.0"));
    EXPECT_EQ(args[6], rt::Value("1.3.0"));
    EXPECT_EQ(args[7], rt::Value("Download error"));
    EXPECT_EQ(args[8], rt::Value(true));
    // The extension's reports are only logged.
    rt::LogCapture log;
    // Timing::Now delivers the report during this call, so the log can be checked on the next line
    // without polling.
    pusher->sendStatus("42", "progress", rt::StandInExtension::Timing::Now);
    EXPECT_TRUE(log.contains("update extension: code 42 level progress"));
}

TEST_F(PipelineStepsTest, AStepRunAloneReportsBackAndWakesNoOther) {
    // A full run comes first, so the memo is up to date and `completions` is 1 before the single
    // step starts.
    run();
    ASSERT_TRUE(awaitCompletion());
    peer->options().versions.update = 6;
    peer->options().versions.cfg = 5;
    // A step run alone does not send the version query, so the numbers it compares with are set
    // here by hand, to match the peer's options.
    PusherConfig::UPDATE_NO = 6;
    PusherConfig::CFG_NO = 5;
    // Both numbers are newer, but only the update package is served. If the step woke the one for
    // Cfg, its request would appear in packageOrder.
    peer->packages().put("update_6.zip", zipOf({{"assetsPath/u.txt", "u"}}));
    PusherFecade::getInstance().call_update();
    EXPECT_TRUE(PusherFecade::getInstance().busy());
    ASSERT_TRUE(pump([] { return !PusherFecade::getInstance().busy(); }));
    settle();
    EXPECT_EQ(packageOrder(), std::vector<std::string>{"update_6.zip"});
    EXPECT_EQ(memo().update(), 6u);
    // Cfg stays at 4 although 5 is on offer, and no further completion is counted: the step ends
    // without running the rest of the chain.
    EXPECT_EQ(memo().cfg(), 4u);
    EXPECT_EQ(completions, 1);
}

TEST_F(PipelineStepsTest, LocalNotificationsOnlyInTheBackground) {
    auto pusher = rt::ExtensionRegistry::getInstance().standIn("drevAppPusher");
    // The processor family is set before NativeManager::setup, so that the setup already sees an
    // ARM device.
    rt::Device::getInstance().setProcessorFamily(rt::Device::ARM);
    game::NativeManager::getInstance().setup();
    rt::NativeApplication::getInstance().notifyActivate();
    PusherFecade::getInstance().notification("Built", "The wall is done");
    // A notification asked for while the app is active is dropped, not kept for later: after the
    // switch to the background just the two new ones are counted.
    EXPECT_TRUE(pusher->calls().empty());
    rt::NativeApplication::getInstance().notifyDeactivate();
    PusherFecade::getInstance().notification("Built", "The wall is done");
    PusherFecade::getInstance().notification("Marched");
    ASSERT_EQ(pusher->callNames(), (std::vector<std::string>{"ane_push", "ane_push"}));
    // Leaving out the second text sends an empty string, so the extension gets two arguments
    // either way.
    EXPECT_EQ(pusher->calls()[1].args, (std::vector<rt::Value>{"Marched", ""}));
}

}  // namespace
