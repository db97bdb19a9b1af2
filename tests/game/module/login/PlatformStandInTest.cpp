// The channel stand-ins of the desktop build: the login data handed to the
// road, the start button's show and hide, and the update pipeline that
// completes at once.

#include <gtest/gtest.h>

#include "LoginFixture.h"
#include "runtime/app/Log.h"

namespace {

using engine::GameConfig;
using game::DesktopPlatform;
using game::LoginData;
using game::PlatformManager;

class PlatformStandInTest : public logintest::LoginFixture {};

TEST_F(PlatformStandInTest, TheLoginDataNamesThePlatformUserAndStartsTheAccountCheck) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"userName":"alice","username":"bob"})", "alice"},
        {R"({"username":"bob"})", "bob"},
        {R"({"userName":"","username":"bob"})", "bob"},
        {R"({"userName":12345})", "12345"},
        {R"({"uid":"7"})", "0.0"},
        {R"([1,2])", "0.0"},
        {"not json", "0.0"},
    };
    game::Platform platform;
    for (const auto& [data, name] : cases) {
        const size_t calls = gatewayCalls("getImeiResult");
        shown.clear();
        rt::LogCapture log;
        platform.stepLogin(data);
        EXPECT_EQ(GameConfig::PLATFORM_LOGIN_DATA, data);
        EXPECT_EQ(GameConfig::PLATFORM_USERNAME, name) << data;
        EXPECT_TRUE(LoginData::getInstance().isSdking);
        EXPECT_EQ(shown, std::vector<std::string>{"Checking the account"});
        ASSERT_TRUE(awaitCall("getImeiResult", calls + 1));
        EXPECT_EQ(peer->gateway().calls("getImeiResult").back().args, std::vector<rt::Value>{name});
        // The login data itself never reaches the log, not even when it is refused.
        EXPECT_EQ(log.contains("[ERROR] the channel's login data is not JSON"),
                  std::string(data) == "not json");
        for (const auto& line : log.lines()) EXPECT_EQ(line.find(data), std::string::npos) << line;
    }
}

TEST_F(PlatformStandInTest, TheDesktopStartButtonSignsInWithTheConfiguredLoginData) {
    PlatformManager& manager = PlatformManager::getInstance();
    std::vector<bool> button;
    // Before an adapter is picked nothing is forwarded.
    manager.sdkBackLogin([&](bool show) { button.push_back(show); });
    manager.sdkLogin();
    EXPECT_TRUE(button.empty());
    bool ready = false;
    manager.sdkInit([&] { ready = true; });
    EXPECT_FALSE(ready);

    manager.initialize();
    manager.sdkInit([&] { ready = true; });
    EXPECT_TRUE(ready);
    EXPECT_TRUE(manager.inited());
    manager.sdkBackLogin([&](bool show) { button.push_back(show); });

    // No login data: a failed sign-in, the start button stays.
    rt::LogCapture log;
    manager.sdkLogin();
    EXPECT_EQ(button, std::vector<bool>{true});
    EXPECT_TRUE(log.contains("[ERROR] no login data is set for the desktop sign-in"));
    EXPECT_FALSE(LoginData::getInstance().isSdking);

    DesktopPlatform::LOGIN_DATA = R"({"userName":"tester"})";
    manager.sdkLogin();
    EXPECT_EQ(button, (std::vector<bool>{true, false}));
    EXPECT_EQ(GameConfig::PLATFORM_USERNAME, "tester");
    EXPECT_TRUE(awaitCall("getImeiResult"));
}

TEST_F(PlatformStandInTest, TheUpdateStandInCompletesAtOnceEachTime) {
    int completions = 0;
    game::PusherFecade::setup();  // nothing registered: nothing happens
    game::PusherFecade::allComplete = [&] {
        ++completions;
        game::PusherFecade::allComplete = nullptr;  // a callback may take itself off
    };
    game::PusherFecade::setup();
    EXPECT_EQ(completions, 1);
    game::PusherFecade::setup();
    EXPECT_EQ(completions, 1);
}

}  // namespace
