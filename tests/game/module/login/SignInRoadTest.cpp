// The sign-in road against the test peer: the desktop sign-in at the start
// button, the account check, then the list road (server chooser, gateway
// login) or the direct road (gateway login, server state), the update
// stand-in, the announcement once per run and the entrance connection up to
// the city; the dialogs of its failures.

#include <gtest/gtest.h>

#include "SignInFixture.h"
#include "game/platform/Platform.h"
#include "runtime/app/Log.h"
#include "runtime/io/KeyValueStore.h"
#include "runtime/text/TextField.h"

namespace {

using engine::GameConfig;
using game::LocalStore;
using game::LoginData;
using game::LoginMain;
using logintest::GatewayAnswer;
using logintest::Role;
using rt::Value;

// Walks the login screen from the start button to the city, with the test peer's gateway answering
// and recording the calls. Each test scripts the gateway answers it needs, taps, pumps until a
// status, a dialog or a call shows up, and then checks the recorded calls, the status texts and
// the connections made. Left as the fixture sets it up, the gateway leads down the list road;
// directRoad() switches to the other one and has to come before the tap. Tests with a table of
// cases rebuild the fixture for each case, so a case's script goes in after that rebuild.
class SignInRoadTest : public logintest::SignInFixture {};

TEST_F(SignInRoadTest, TheListRoadRunsFromTheStartButtonThroughTheChooserToTheCity) {
    startToChooser();
    EXPECT_FALSE(main->startButton()->visible());
    EXPECT_EQ(shown, std::vector<std::string>{"Checking the account"});
    EXPECT_EQ(statuses, (std::vector<std::string>{"Checking for updates", "Pick a server"}));
    EXPECT_EQ(GameConfig::PLATFORM_USERNAME, "tester");
    EXPECT_TRUE(LoginData::getInstance().isSdking);
    EXPECT_TRUE(LoginData::getInstance().imei);
    EXPECT_EQ(peer->gateway().calls("getImeiResult")[0].args, std::vector<Value>{"tester"});
    EXPECT_EQ(peer->gateway().calls("getServerList")[0].args, (std::vector<Value>{"tester", "android", "1"}));

    // The suggested server is preselected.
    EXPECT_EQ(main->chooser()->serverName()->text(), "Harrowgate Vale");
    EXPECT_EQ(GameConfig::SERVER_ID, "1");
    EXPECT_EQ(GameConfig::SERVER_IP, "127.0.0.1");
    EXPECT_EQ(GameConfig::SERVER_PORT, peer->port(Role::Entrance));
    EXPECT_EQ(GameConfig::GAME_BELONG, "1");

    // Set to true beforehand so that the check after the tap proves something: had the flag been
    // false already, it would pass even if the login tap never cleared it.
    game::CommonNet::isGameCreated = true;
    tapChooserLogin();
    EXPECT_FALSE(game::CommonNet::isGameCreated);
    EXPECT_FALSE(main->chooser()->loginButton()->visible());
    EXPECT_FALSE(main->chooser()->serverLine()->visible());
    EXPECT_EQ(shown.back(), "Logging in");
    ASSERT_TRUE(awaitCity());

    // The whole order is compared, so an extra call fails as well. On this road
    // getGameRoleServerInfo must be missing, since the chooser has already given the server;
    // getVersion belongs to the update step between login and announcement.
    EXPECT_EQ(callOrder(), (std::vector<std::string>{"getImeiResult", "getServerList", "login", "getVersion",
                                                     "getAnnouncementInfo"}));
    EXPECT_EQ(peer->gateway().calls("login")[0].args,
              (std::vector<Value>{logintest::kLoginData, "1", "pellam", "7", "android", "tester"}));
    EXPECT_EQ(peer->gateway().calls("getAnnouncementInfo")[0].args, (std::vector<Value>{"1", "0"}));
    EXPECT_EQ(statuses.back(), "Asking for the server");
    // The game account of the gateway login reached the game server.
    EXPECT_EQ(GameConfig::GAME_USERNAME, "player");
    EXPECT_EQ(peer->frameCount(Role::Game, 1001), 1u);
    // The server in use is remembered for the account.
    EXPECT_EQ(LocalStore::get("tester"), peer->serverRecord());
    // The update step leaves this callback null once it is through. A login that fails before the
    // update leaves it set, which the failed list-road logins use as their sign that no update
    // ran.
    EXPECT_EQ(game::PusherFecade::allComplete, nullptr);
}

TEST_F(SignInRoadTest, TheDirectRoadAsksTheServerStateAndWaitsASecondBeforeTheAnnouncement) {
    directRoad();
    GameConfig::SERVER_ID = "9";  // as the build settings give it
    tapStart();
    ASSERT_TRUE(awaitStatus("Entering the game"));
    EXPECT_FALSE(main->chooser());
    EXPECT_FALSE(LoginData::getInstance().imei);
    EXPECT_EQ(callOrder(),
              (std::vector<std::string>{"getImeiResult", "login", "getVersion", "getGameRoleServerInfo"}));
    // The login goes out with the preset "9", because the assigned server arrives only with the
    // later getGameRoleServerInfo answer. That answer then replaces SERVER_ID with "1", so the two
    // checks together pin down the order of the steps.
    EXPECT_EQ(peer->gateway().calls("login")[0].args[1], Value("9"));
    EXPECT_EQ(peer->gateway().calls("getGameRoleServerInfo")[0].args,
              (std::vector<Value>{"pellam", "player", 0}));
    EXPECT_EQ(statuses, (std::vector<std::string>{"Checking for updates", "Asking for the server",
                                                  "Entering the game"}));
    // The assigned server is the one in use.
    EXPECT_EQ(GameConfig::SERVER_ID, "1");
    EXPECT_EQ(GameConfig::SERVER_PORT, peer->port(Role::Entrance));
    EXPECT_EQ(game::LoginNetLogic::getInstance().currentServerObj, peer->serverRecord());

    settle();
    EXPECT_EQ(gatewayCalls("getAnnouncementInfo"), 0u);
    // The delay is pinned from both sides: after 999 ms there is still no announcement call, and
    // one more millisecond, 1000 in all, sets it off. A shorter wait fails the count of 0, a
    // longer one never reaches the city.
    advance(999);
    settle();
    EXPECT_EQ(gatewayCalls("getAnnouncementInfo"), 0u);
    advance(1);
    ASSERT_TRUE(awaitCity());
    EXPECT_EQ(gatewayCalls("getAnnouncementInfo"), 1u);
}

TEST_F(SignInRoadTest, TheAnnouncementIsShownOncePerRunAndItsConfirmationGoesOn) {
    peer->gateway().answer("getAnnouncementInfo", R"({"code":1,"data":{"content":"Festival tonight"}})");
    startToChooser();
    tapChooserLogin();
    ASSERT_TRUE(pump([&] { return engine::JAlert::hasOne(); }));
    auto render =
        std::dynamic_pointer_cast<game::NoticeAlertRender>(engine::JAlert::openAlerts().back()->itemRender());
    ASSERT_TRUE(render);
    EXPECT_EQ(render->content(), "Festival tonight");
    // Gives the road a chance to run on behind the open dialog. The entrance connection count must
    // still be 0 afterwards, because only the confirmation lets the road continue.
    settle();
    EXPECT_EQ(peer->connectionCount(Role::Entrance), 0u);
    confirmAnnouncement();
    ASSERT_TRUE(awaitCity());
    EXPECT_TRUE(main->announcementAnswered());

    // This also zeroes cityInits and clears the statuses. Without that, awaitCity() would return
    // at once on the first sign-in's count and the second walk would go unchecked.
    signInAgain();
    startToChooser();
    tapChooserLogin();
    ASSERT_TRUE(awaitCity());
    EXPECT_EQ(gatewayCalls("getAnnouncementInfo"), 1u);
    EXPECT_FALSE(engine::JAlert::hasOne());
}

TEST_F(SignInRoadTest, AnAnnouncementThatFailsOrCannotBeReadDoesNotHoldTheRoadUp) {
    struct Case {
        const char* name;
        std::function<void(testpeer::PeerGateway&)> script;
        bool asksAgain;  // the next sign-in of the run asks again
    };
    // What counts is whether an answer came back, not whether it was usable: code 0, the unknown
    // code 7 and even "<html>" settle the question for the run. A fault or a call that never
    // returns leaves it open, so the next sign-in asks again.
    const Case cases[] = {
        {"fault", [](auto& g) { g.fault("getAnnouncementInfo"); }, true},
        {"call that does not come back", [](auto& g) { g.failCalls("getAnnouncementInfo"); }, true},
        {"no announcement", [](auto& g) { g.answer("getAnnouncementInfo", R"({"code":0})"); }, false},
        {"unknown code", [](auto& g) { g.answer("getAnnouncementInfo", R"({"code":7})"); }, false},
        {"not JSON", [](auto& g) { g.answer("getAnnouncementInfo", "<html>"); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // GoogleTest runs SetUp and TearDown once per test, so the loop pairs them by hand. The
        // first TearDown ends the set-up made by the framework, and the last case's set-up is left
        // for the framework to end. Scripting before SetUp would address the previous case's
        // fixture.
        TearDown();
        SetUp();
        c.script(peer->gateway());
        startToChooser();
        tapChooserLogin();
        ASSERT_TRUE(awaitCity());
        EXPECT_FALSE(engine::JAlert::hasOne());
        EXPECT_EQ(main->announcementAnswered(), !c.asksAgain);
        signInAgain();
        startToChooser();
        tapChooserLogin();
        ASSERT_TRUE(awaitCity());
        // The count spans both sign-ins of the case, as signInAgain() leaves the recorded calls
        // alone: 1 + 1 = 2 when the question stayed open, 1 + 0 = 1 when it was settled.
        EXPECT_EQ(gatewayCalls("getAnnouncementInfo"), c.asksAgain ? 2u : 1u);
    }
}

TEST_F(SignInRoadTest, AClosedServerShowsItsTextAndClosingTheDialogQuits) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, Value>> members;
        std::vector<std::string> dropped;
        bool checking, closedSwitch;
        const char* dialog;  // null: the server is open
    };
    // CLIENT_CLOSED closes the server whatever the other values say. Otherwise a missing status or
    // 1 means open, while 0, "0" or a text such as "shut" means closed, unless CLIENT_CHECKING is
    // on. The dialog shows the record's content, and falls back to "Under maintenance" when that
    // is absent, null or empty. In the last case status 1 and checking would both let the player
    // in, yet the switch wins and "Closed" is shown.
    const Case cases[] = {
        {"no status", {}, {"status"}, false, false, nullptr},
        {"status 1", {{"status", 1}}, {}, false, false, nullptr},
        {"status 0 with its text",
         {{"status", 0}, {"content", "Back at noon"}},
         {},
         false,
         false,
         "Back at noon"},
        {"status text 0, empty text",
         {{"status", "0"}, {"content", ""}},
         {},
         false,
         false,
         "Under maintenance"},
        {"status 0, null text", {{"status", 0}, {"content", nullptr}}, {}, false, false, "Under maintenance"},
        {"status 0, no text", {{"status", 0}}, {"content"}, false, false, "Under maintenance"},
        {"status 0 while checking", {{"status", 0}}, {}, true, false, nullptr},
        {"status that is no number", {{"status", "shut"}}, {}, false, false, "Under maintenance"},
        {"open but the closed switch", {{"status", 1}}, {}, false, true, "Under maintenance"},
        {"closed switch beats checking", {{"status", 1}, {"content", "Closed"}}, {}, true, true, "Closed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        directRoad();
        serverState(c.members, c.dropped);
        // Both switches are static, so each case assigns them even when the value is false; a true
        // from one case could otherwise decide the next.
        game::PusherConfig::CLIENT_CHECKING = c.checking;
        game::PusherConfig::CLIENT_CLOSED = c.closedSwitch;
        tapStart();
        ASSERT_TRUE(awaitCall("getGameRoleServerInfo"));
        settle();
        if (!c.dialog) {
            EXPECT_FALSE(engine::JAlert::hasOne());
            EXPECT_EQ(statuses.back(), "Entering the game");
            continue;
        }
        EXPECT_EQ(dialogTexts(), std::vector<std::string>{c.dialog});
        EXPECT_NE(statuses.back(), "Entering the game");
        // One second is what an open server waits before it asks for the announcement. Letting it
        // pass with no such call shows that the closed server ended the road, not merely that the
        // delay was still running.
        advance(1000);
        settle();
        EXPECT_EQ(gatewayCalls("getAnnouncementInfo"), 0u);
        // Checked just before pressing OK, so that the exit can be put down to closing the dialog
        // and not to the refusal itself.
        EXPECT_FALSE(exited());
        pressOk();
        EXPECT_TRUE(exited());
    }
}

TEST_F(SignInRoadTest, AGatewayStepThatCannotGoOnEndsInItsDialog) {
    struct Case {
        const char* name;
        std::function<void(testpeer::PeerGateway&)> script;
        const char* dialog;
        const char* status;  // the last status, or null
    };
    const Case cases[] = {
        {"account check fault", [](auto& g) { g.fault("getImeiResult"); }, "get imei falut!", nullptr},
        {"server list fault", [](auto& g) { g.fault("getServerList"); }, "No server information",
         "Checking for updates"},
        {"server list not JSON", [](auto& g) { g.answer("getServerList", "{oops"); }, "No server information",
         "Checking for updates"},
        {"server list not a list", [](auto& g) { g.answer("getServerList", R"({"id":1})"); },
         "No server information", "Checking for updates"},
        {"server state fault",
         [](auto& g) {
             g.answer("getImeiResult", 1);
             g.fault("getGameRoleServerInfo");
         },
         "getGameRoleServerInfoFault!", "No server information"},
        {"server state without value",
         [](auto& g) {
             g.answer("getImeiResult", 1);
             g.answer("getGameRoleServerInfo", nullptr);
         },
         "getGameRoleServerInfoFault!", "No server information"},
        {"server state not a record",
         [](auto& g) {
             // The text "2" picks the direct road just as the number 1 does in the cases above;
             // otherwise getGameRoleServerInfo would never be asked. Its answer "[1,2]" is valid
             // JSON but a list, and is treated like a fault.
             g.answer("getImeiResult", "2");
             g.answer("getGameRoleServerInfo", "[1,2]");
         },
         "getGameRoleServerInfoFault!", "No server information"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        c.script(peer->gateway());
        tapStart();
        ASSERT_TRUE(pump([&] { return engine::JAlert::hasOne(); }));
        // A second dialog would have time to open here. Comparing the whole list of texts then
        // proves that the failure is reported exactly once.
        settle();
        EXPECT_EQ(dialogTexts(), std::vector<std::string>{c.dialog});
        if (c.status) {
            EXPECT_EQ(statuses.back(), c.status);
        }
        EXPECT_EQ(peer->connectionCount(Role::Entrance), 0u);
        pressOk();
        EXPECT_TRUE(exited());
    }
}

TEST_F(SignInRoadTest, AStepWhoseCallDoesNotComeBackOffersTheStartButtonAgain) {
    struct Case {
        const char* name;
        std::function<void()> toTheStep;
    };
    // failCalls() makes the call itself not come back, whereas the fault() cases of the test above
    // get an answer that reports an error. The outcome differs: those dialogs quit the client,
    // these all say "Login failed", keep it running and bring the start button back.
    const Case cases[] = {
        {"account check", [this] { peer->gateway().failCalls("getImeiResult"); }},
        {"server list", [this] { peer->gateway().failCalls("getServerList"); }},
        {"gateway login, list road",
         [this] {
             peer->gateway().failCalls("login");
             startToChooser();
             tapChooserLogin();
         }},
        {"gateway login, direct road",
         [this] {
             directRoad();
             peer->gateway().failCalls("login");
         }},
        {"server state",
         [this] {
             directRoad();
             peer->gateway().failCalls("getGameRoleServerInfo");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // Stored by hand so that the check further down can tell an entry that was kept from one
        // that never existed.
        LocalStore::put("tester", peer->serverRecord());
        c.toTheStep();
        // The list-road login case has already tapped its way through the chooser inside
        // toTheStep, which hides the start button. The other cases have only scripted the gateway
        // and still need their tap.
        if (main->startButton()->visible()) tapStart();
        ASSERT_TRUE(pump([&] { return engine::JAlert::hasOne(); }));
        settle();
        EXPECT_EQ(dialogTexts(), std::vector<std::string>{"Login failed"});
        EXPECT_EQ(statuses.back(), "Login failed");
        EXPECT_EQ(peer->connectionCount(Role::Entrance), 0u);
        // The gateway was never reached: the remembered server stays.
        EXPECT_TRUE(LocalStore::has("tester"));
        EXPECT_FALSE(main->startButton()->visible());
        pressOk();
        EXPECT_FALSE(exited());
        EXPECT_TRUE(main->startButton()->visible());
    }
    // The next try, with the gateway back, goes all the way.
    peer->installGatewayDefaults();
    directRoad();
    // There is no rebuild before this try: it runs on the screen the last case left behind, which
    // shows that the start button brought back by the dialog really works again.
    tapStart();
    ASSERT_TRUE(awaitStatus("Entering the game"));
    advance(1000);
    ASSERT_TRUE(awaitCity());
}

TEST_F(SignInRoadTest, AFailedGatewayLoginOnTheListRoadGivesTheChooserBack) {
    LocalStore::put("tester", peer->serverRecord());
    struct Case {
        const char* name;
        std::function<void(testpeer::PeerGateway&)> script;
        bool keepsEntry;
    };
    // A refusal, whether false, 0 or a value that is no list, leaves the remembered server in the
    // store. A fault removes it. A login call that does not come back keeps it too, as the
    // previous test shows.
    const Case cases[] = {
        {"refused", [](auto& g) { g.answer("login", Value::array({false})); }, true},
        {"refused with 0",
         [](auto& g) {
             g.answer("login", Value::array({0, "x", "y"}));
         },
         true},
        {"not a list", [](auto& g) { g.answer("login", "yes"); }, true},
        {"fault", [](auto& g) { g.fault("login"); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        LocalStore::put("tester", peer->serverRecord());
        c.script(peer->gateway());
        startToChooser();
        tapChooserLogin();
        ASSERT_TRUE(awaitCall("login"));
        // The tap hid this button, so seeing it again means the failure has been dealt with.
        // Waiting for the login call alone would end as soon as the call is recorded, possibly
        // before its answer has been handled.
        ASSERT_TRUE(pump([&] { return main->chooser()->loginButton()->visible(); }));
        EXPECT_TRUE(main->chooser()->loginButton()->enabled());
        EXPECT_TRUE(main->chooser()->serverLine()->visible());
        EXPECT_TRUE(main->chooser()->listToggle()->visible());
        // On this road the failure is a toast and opens no dialog, because the chooser is there to
        // try again from. The direct road has no chooser and reports the same text in a dialog.
        EXPECT_EQ(toasts(), std::vector<std::string>{"Login failed"});
        EXPECT_EQ(statuses.back(), "Login failed");
        EXPECT_FALSE(engine::JAlert::hasOne());
        EXPECT_EQ(LocalStore::has("tester"), c.keepsEntry);
        EXPECT_EQ(game::PusherFecade::allComplete != nullptr, true);  // the update never ran
        EXPECT_EQ(peer->connectionCount(Role::Entrance), 0u);
    }
}

TEST_F(SignInRoadTest, AFailedGatewayLoginOnTheDirectRoadOffersTheStartButtonAgain) {
    directRoad();
    peer->gateway().answer("login", Value::array({false}));
    tapStart();
    ASSERT_TRUE(pump([&] { return engine::JAlert::hasOne(); }));
    EXPECT_EQ(dialogTexts(), std::vector<std::string>{"Login failed"});
    EXPECT_EQ(statuses.back(), "Login failed");
    // The button comes back only when the dialog is closed, so no second sign-in can be started
    // behind it.
    EXPECT_FALSE(main->startButton()->visible());
    pressOk();
    EXPECT_TRUE(main->startButton()->visible());
    EXPECT_FALSE(exited());

    // The second try goes all the way.
    peer->installGatewayDefaults();
    directRoad();
    tapStart();
    ASSERT_TRUE(awaitStatus("Entering the game"));
    advance(1000);
    ASSERT_TRUE(awaitCity());
}

// The account check names the platform user of the SDK's login text: "userName", else
// "username", else "0.0"; the text itself goes on unchanged.
TEST_F(SignInRoadTest, TheAccountCheckNamesThePlatformUserOfTheLoginText) {
    struct Case {
        const char* name;
        bool publisher;  // through the publisher's adapter, which passes its six fields on
        std::string login, user;
    };
    // The same text can give different users on the two ways in. {"username":"lower"} read from a
    // channel gives "lower", but the publisher's adapter does not pass that field on, so the
    // account check sees no name and uses "0.0". A userName that is an object, or a text that is
    // no JSON, also ends at "0.0".
    const Case cases[] = {
        {"the publisher's user", true, R"({"userName":"tester","uid":"10001"})", "tester"},
        {"the publisher's answer without one", true, R"({"uid":"10001","token":"T0k3n"})", "0.0"},
        {"the publisher passes no lower-case name", true, R"({"username":"lower","uid":"1"})", "0.0"},
        {"both names: the first", false, R"({"userName":"upper","username":"lower"})", "upper"},
        {"the lower-case name", false, R"({"username":"lower"})", "lower"},
        {"no name", false, R"({"uid":"10001"})", "0.0"},
        {"a name that is no text", false, R"({"userName":{"first":"x"}})", "0.0"},
        {"no JSON object", false, "not json", "0.0"},
    };
    // A channel adapter hands its SDK's login text on as each adapter does.
    struct ChannelSdk : game::Platform {
        std::string login;
        void sdkLogin() override { stepLogin(login); }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        if (c.publisher) {
            signInAs(c.login);
            tapStart();
        } else {
            auto channel = std::make_shared<ChannelSdk>();
            channel->login = c.login;
            // Puts the channel adapter in the publisher's place, so the text arrives without the
            // publisher's choice of fields. The login text has to be set before sdkLogin(), which
            // hands it on immediately; the start button is not involved.
            game::PlatformManager::resetForTests(channel);
            game::PlatformManager::getInstance().sdkLogin();
        }
        ASSERT_TRUE(awaitCall("getImeiResult"));
        EXPECT_EQ(peer->gateway().calls("getImeiResult")[0].args, std::vector<Value>{c.user});
        EXPECT_EQ(GameConfig::PLATFORM_USERNAME, c.user);
        // Only a channel's text can be compared whole. The publisher's adapter passes on its own
        // selection of fields, so its text need not equal the SDK's answer.
        if (!c.publisher) {
            EXPECT_EQ(GameConfig::PLATFORM_LOGIN_DATA, c.login) << "passed on unchanged";
        }
        EXPECT_TRUE(LoginData::getInstance().isSdking);
    }
}

TEST_F(SignInRoadTest, AnAccountCheckWithoutValueKeepsTheRoadOfTheRunSoFar) {
    // The first sign-in of a run: the road is direct until an answer says otherwise.
    peer->gateway().answer("getImeiResult", nullptr);
    tapStart();
    // The login call arrives without a tap on the chooser's button, which the list road would
    // need. That alone shows the null answer left the road direct.
    ASSERT_TRUE(awaitCall("login"));
    EXPECT_FALSE(LoginData::getInstance().imei);
    EXPECT_EQ(gatewayCalls("getServerList"), 0u);
}

// The gateway's record names the entrance: one that cannot be a server is the entrance's failure, a
// logged error and its dialog, not a connect that stops the client.
TEST_F(SignInRoadTest, AnEntranceAddressThatCannotBeAServerEndsInTheEntrancesDialog) {
    struct Case {
        const char* name;
        Value ip, port;
    };
    // Each row breaks one member and keeps the other usable, so the failure can be traced to it:
    // 70000 lies above the highest port 65535, and 300 above the 255 an address part can hold.
    const Case cases[] = {
        {"port 0", "127.0.0.1", 0},
        {"port past 65535", "127.0.0.1", 70000},
        {"no address", "", 9000},
        {"no port", "127.0.0.1", nullptr},
        {"not an address", "10.0.0.300", 9000},
        {"not a host name", "bad host!", 9000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // Created anew for each case, so the error line looked for below must come from this case
        // and cannot be left over from an earlier one.
        rt::LogCapture log;
        directRoad();
        serverState({{"entrance_ip", c.ip}, {"entrance_port", c.port}});
        tapStart();
        // The record is accepted even though its address is useless: the address matters only when
        // the connection is tried, after the one-second wait and the announcement. That is why the
        // road still gets this far.
        ASSERT_TRUE(awaitStatus("Entering the game"));
        advance(1000);
        ASSERT_TRUE(pump([] { return engine::JAlert::hasOne(); }));
        EXPECT_EQ(dialogTexts(), std::vector<std::string>{"The entrance server cannot be reached"});
        EXPECT_TRUE(log.contains("[ERROR] EntranceSocket: connection failed"));
        EXPECT_EQ(peer->connectionCount(Role::Entrance), 0u);
        EXPECT_FALSE(exited());
        pressOk();
        EXPECT_TRUE(exited());
    }
}

TEST_F(SignInRoadTest, NoCredentialReachesTheLogOrTheLocalStore) {
    rt::LogCapture log;
    // The same password goes into the peer's account and the gateway's login answer, so the game
    // login works with it and the secret travels the whole road. Each secret here is a distinctive
    // text, so finding it in a line can be no coincidence.
    peer->options().account.userPass = "Gam3-Pa55";
    // The elements behind the game password are the channel's: a signature here.
    peer->gateway().answer("login", Value::array({true, "player", "Gam3-Pa55", "S1gn-4ture"}));
    startToChooser();
    tapChooserLogin();
    ASSERT_TRUE(awaitCity());
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.find("Gam3-Pa55"), std::string::npos) << line;
        EXPECT_EQ(line.find("T0k3n-s3cret"), std::string::npos) << line;
        EXPECT_EQ(line.find("S1gn-4ture"), std::string::npos) << line;
    }
    // Opened by name and folder, this store allows every key to be listed, so a secret saved under
    // an unexpected key is found as well.
    rt::KeyValueStore store(game::LocalStore::NAME, documentsFolder);
    for (const auto& key : store.keys()) {
        const std::string value = rt::Json::stringify(store.get(key));
        EXPECT_EQ(value.find("Gam3-Pa55"), std::string::npos) << key;
        EXPECT_EQ(value.find("T0k3n"), std::string::npos) << key;
        EXPECT_EQ(value.find("S1gn-4ture"), std::string::npos) << key;
    }
    // The login module keeps the server of the account, and nothing more here.
    const auto keys = store.keys();
    // Finding the account's entry also proves that the loop above had something to look at; over
    // an empty store its checks would pass without testing anything.
    EXPECT_NE(std::find(keys.begin(), keys.end(), "tester"), keys.end());
    EXPECT_EQ(std::find(keys.begin(), keys.end(), game::LoginData::STORE_USER), keys.end());
}

}  // namespace
