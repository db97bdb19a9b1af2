// The publisher's adapter against the desktop stand-in of its SDK: the
// initialisation with the build's app id and key, the sign-in for the
// player's server group, the login answer cut to the fields the gateway
// takes, the SDK's logout, role reports, purchases and exit.

#include <gtest/gtest.h>

#include "PlatformFixture.h"
#include "game/LoginOutManager.h"
#include "game/data/VIPLogic.h"
#include "game/net/session/LoginData.h"
#include "game/platform/PlatformLogic.h"
#include "game/platform/pellam/StaticConfig.h"
#include "runtime/app/Clock.h"
#include "runtime/app/Log.h"
#include "runtime/codec/Json.h"

namespace {

using engine::GameConfig;
using game::PlatformManager;
using rt::Value;
using Timing = rt::StandInExtension::Timing;

class PellamAndroidPlatformTest : public platformtest::PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        facade = &facadeFor("pellam");
        facade->sdkInit([this] { ++ready; });
        facade->sdkBackLogin([this](bool show) { button.push_back(show); });
    }
    void status(const std::string& level, const std::string& payload = "") {
        publisherSdk()->sendStatus(payload, level, Timing::Now);
    }
    // Gathers the arguments of each call of that name, in the order made. They are copies, so they
    // outlive clearCalls(), and an empty result means the call was not made.
    std::vector<std::vector<Value>> calls(const std::string& name) const {
        std::vector<std::vector<Value>> out;
        for (const auto& call : publisherSdk()->calls())
            if (call.name == name) out.push_back(call.args);
        return out;
    }

    // facadeFor() resets the manager, so a test that calls it again and goes on using this pointer
    // must store the new result, as the status table does.
    PlatformManager* facade = nullptr;
    int ready = 0;
    // What the sdkBackLogin routine was given, in order: true to show the start button, false to
    // hide it.
    std::vector<bool> button;
};

TEST_F(PellamAndroidPlatformTest, InitialisesOnceWithTheBuildsAppIdAndKeyAndIsReadyOnItsAnswer) {
    // The single inner list also proves that init was sent once.
    EXPECT_EQ(calls("init"),
              (std::vector<std::vector<Value>>{{101, platformtest::kAppKey, "", false, true}}));
    EXPECT_FALSE(facade->inited()) << "the SDK answers between frames";
    poll();
    EXPECT_TRUE(facade->inited());
    EXPECT_EQ(ready, 1);

    int second = 0;
    // A second sdkInit() sends nothing to the SDK but replaces the ready routine. The next
    // INIT_SUCCESS therefore raises second to 1 and leaves ready at 1.
    facade->sdkInit([&] { ++second; });
    EXPECT_EQ(calls("init").size(), 1u);
    // A later readiness runs the routine given last.
    status(game::StaticConfig::INIT_SUCCESS);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(ready, 1);
}

TEST_F(PellamAndroidPlatformTest, WithoutTheExtensionEveryCallFailsAndNoAnswerComes) {
    // Both resets come before the new facade is made, so that the adapter reaches for the SDK
    // through a new wrapper and an empty registry.
    rt::ExtensionRegistry::getInstance().resetForTests();
    game::PellamExtension::resetForTests();
    PlatformManager& bare = facadeFor("pellam");
    bare.sdkInit([&] { ++ready; });
    bare.sdkLogin();
    // An answer would arrive here if one were pending. ready also covers the routine from SetUp,
    // which had not been answered when the registry was emptied.
    poll();
    EXPECT_FALSE(bare.inited());
    EXPECT_EQ(ready, 0);
    // The failure comes back as an ordinary string, not as an exception, so a caller has to
    // compare the result to notice it.
    EXPECT_EQ(game::PellamExtension::getInstance().login("1"), "call failed");
}

TEST_F(PellamAndroidPlatformTest, SignsInForThePlayersServerGroup) {
    // Without a player record the sign-in falls back to group "1". With one it uses the current
    // group, 12, and not the home group, 3.
    facade->sdkLogin();
    signedInPlayer();
    facade->sdkLogin();
    EXPECT_EQ(calls("login"), (std::vector<std::vector<Value>>{{"1"}, {"12"}}));
}

TEST_F(PellamAndroidPlatformTest, TheLoginAnswerReachesTheLoginRoadWithTheGatewaysSixFields) {
    // Eight fields, two more than the gateway takes: nickName and avatar must be dropped.
    const char* answer =
        R"({"sign":"S1gn4ture","uid":"10001","userName":"tester","result":1,"timeStamp":"1700000000",)"
        R"("token":"T0k3n","nickName":"Tess","avatar":"x.png"})";
    // Opened before the status is sent, so that it holds whatever is logged while the answer is
    // handled.
    rt::LogCapture log;
    status(game::StaticConfig::LOGIN_SUCCESS, answer);
    EXPECT_EQ(button, std::vector<bool>{false});
    EXPECT_TRUE(game::LoginData::getInstance().isSdking);
    EXPECT_EQ(GameConfig::PLATFORM_USERNAME, "tester");
    const Value passed = rt::Json::parse(GameConfig::PLATFORM_LOGIN_DATA);
    // A count of six, together with the six names checked below, also rules out avatar, which has
    // no check of its own.
    EXPECT_EQ(passed.size(), 6u);
    for (const char* field : {"sign", "uid", "userName", "result", "timeStamp", "token"})
        EXPECT_EQ(passed[field], rt::Json::parse(answer)[field]) << field;
    EXPECT_FALSE(passed.has("nickName"));
    // Its credentials never reach the log.
    for (const std::string& line : log.lines()) {
        EXPECT_EQ(line.find("S1gn4ture"), std::string::npos) << line;
        EXPECT_EQ(line.find("T0k3n"), std::string::npos) << line;
    }
}

TEST_F(PellamAndroidPlatformTest, StatusesDriveTheStartButtonAndTheLogout) {
    struct Case {
        const char* name;
        // Pairs of level and payload, sent in this order.
        std::vector<std::pair<std::string, std::string>> statuses;
        std::vector<bool> button;
        int ready;  // readiness runs after the set-up's
        int logouts;
    };
    const std::string login = R"({"userName":"tester"})";
    // In the fifth row the login hides the button (false), and the logout shows it again (true),
    // runs readiness once and logs one logout. The fourth row logs out with no login before it:
    // readiness and logout still run, but the button is left alone. In the third, "[1]" is valid
    // JSON but no object, so it counts as a failed sign-in.
    const Case cases[] = {
        {"a failed sign-in shows the button again", {{"LOGINFAIL", ""}}, {true}, 0, 0},
        {"a cancelled one changes nothing", {{"LOGINCANNEL", ""}}, {}, 0, 0},
        {"an answer that is no JSON object fails", {{"LOGINSUCCESS", "[1]"}}, {true}, 0, 0},
        {"a logout before any login", {{"LOGINOUTSUCCESS", ""}}, {}, 1, 1},
        {"a logout after a login", {{"LOGINSUCCESS", login}, {"LOGINOUTSUCCESS", ""}}, {false, true}, 1, 1},
        {"ignored statuses", {{"LOGINOUTFAIL", ""}, {"INITFAIL", ""}, {"SESSIONINVALID", ""}}, {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a new facade, since a login left from the row before would change what a
        // logout does to the button. The new facade has no routines yet, so both are given again.
        facade = &facadeFor("pellam");
        ready = 0;
        button.clear();
        facade->sdkInit([this] { ++ready; });
        facade->sdkBackLogin([this](bool show) { button.push_back(show); });
        rt::LogCapture log;
        for (const auto& [level, payload] : c.statuses) status(level, payload);
        EXPECT_EQ(button, c.button);
        EXPECT_EQ(ready, c.ready);
        EXPECT_EQ(static_cast<int>(log.count("LoginOutManager: logout")), c.logouts);
        // No case polls, so the init answer stays pending and ready counts just the runs the
        // statuses caused. Readiness after a logout does not mark the adapter as initialised.
        EXPECT_FALSE(facade->inited());
    }
}

TEST_F(PellamAndroidPlatformTest, RoleReportsCarryThePlayersValues) {
    signedInPlayer();
    facade->setRoleData();
    const std::string vip = "vip" + std::to_string(game::VIPLogic::getInstance().vipLevel());
    // The values travel as text. The fourth is the home server group, 3, and not the current one,
    // 12.
    const std::vector<Value> role = {"77", "Ardan", "9", "3", "S_3", "500", vip, "41"};
    // Puts the scene number in front, which moves each role value up by one index.
    auto withScene = [&](int scene) {
        std::vector<Value> args{scene};
        args.insert(args.end(), role.begin(), role.end());
        return args;
    };
    // One setRoleData() sends two reports, scene 101 and then 102, with the same values.
    EXPECT_EQ(calls("upRole"), (std::vector<std::vector<Value>>{withScene(101), withScene(102)}));
    publisherSdk()->clearCalls();
    game::CityData::player->allianceId = 0;
    game::CityData::player->hero.lev = 10;
    facade->setStepRoleData();
    // The level stands at index 2 of role and so at 3 here, the alliance at 7 and so at 8. A
    // player without an alliance is reported as "0"; the value is not left out.
    std::vector<Value> levelUp = withScene(103);
    levelUp[3] = "10";
    levelUp[8] = "0";
    EXPECT_EQ(calls("upRole"), std::vector<std::vector<Value>>{levelUp});

    // With no player record the report is refused with an error line, and no half-filled call goes
    // out.
    game::CityData::resetForTests();
    publisherSdk()->clearCalls();
    rt::LogCapture log;
    facade->setRoleData();
    EXPECT_TRUE(calls("upRole").empty());
    EXPECT_TRUE(log.contains("[ERROR] role report 101 before the player record"));
}

TEST_F(PellamAndroidPlatformTest, APurchaseGoesToTheSdkWithItsValues) {
    signedInPlayer();
    // The purchase carries the wall clock in milliseconds, so the clock is fixed to make that
    // argument predictable.
    rt::Clock::setWallMillisForTests(1700000000123);
    game::PlatformLogic::payment(7, 650);
    // The amount 650 becomes the price "6.5". The order text joins the platform code, city 1024,
    // home group 3 and offer 7, while the current group, 12, travels as an argument of its own.
    EXPECT_EQ(calls("pay"),
              (std::vector<std::vector<Value>>{{"6.5", "pellam-1024-3-7", "元宝650", "1700000000123", "12",
                                                "Ardan", "9", "77", "1024", 100, "元宝", ""}}));
    // Without a payment nothing is sent.
    publisherSdk()->clearCalls();
    // A new facade holds no stored payment, so sdkPay() has nothing to send.
    facadeFor("pellam").sdkPay();
    EXPECT_TRUE(calls("pay").empty());
}

TEST_F(PellamAndroidPlatformTest, TheSdkHandlesTheExitWhateverTheQuestionFlag) {
    // Even with the question flag off, one exit call goes to the SDK, and the game opens no dialog
    // of its own.
    facade->sdkExit(false);
    EXPECT_EQ(calls("exit").size(), 1u);
    EXPECT_FALSE(engine::JAlert::hasOne());
    EXPECT_TRUE(rt::NativeApplication::getInstance().exitRequested()) << "the stand-in quits as the SDK does";
}

}  // namespace
