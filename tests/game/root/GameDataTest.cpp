#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameConfig.h"
#include "game/GameData.h"
#include "game/net/core/FrameCheck.h"
#include "game/platform/PlatformConfig.h"
#include "game/pusher/zip/LoadZip.h"
#include "runtime/app/Log.h"
#include "support/RenderTestSupport.h"

namespace {

using game::GameData;

class GameDataTest : public ::testing::Test {
protected:
    void SetUp() override { GameData::resetForTests(); }
    void TearDown() override {
        GameData::resetForTests();
        engine::GameConfig::resetForTests();
    }
};

TEST_F(GameDataTest, DefaultsAreTheBuildsOwnValues) {
    GameData::initialize();
    EXPECT_EQ(engine::GameConfig::CHANNEL, "0");
    EXPECT_EQ(engine::GameConfig::SERVER_ID, "1");
    EXPECT_EQ(engine::GameConfig::OS, "android");
    EXPECT_TRUE(engine::GameConfig::SPLASH);
    EXPECT_FALSE(engine::GameConfig::DEBUG);
    EXPECT_EQ(engine::GameConfig::HTTP_URL, "");
    EXPECT_EQ(game::FrameCheck::modulus(), game::kDefaultCheckModulus);
}

TEST_F(GameDataTest, SettingsFileThenCommandLineReachTheRunSettings) {
    testsupport::TempDir dir;
    dir.write("settings.json", std::string(R"({
        "gatewayUrl": "https://gate.example/amf", "webRoot": "https://gate.example/",
        "platform": "qv", "channel": "7", "os": "ios", "splash": false, "debug": true,
        "loginData": {"userName": "tester"},
        "publisherAppId": 317, "publisherAppKey": "00112233445566778899aabbccddeeff",
        "maxPackageBytes": 1048576,
        "checkMultiplier": 48271, "checkAddend": 11, "checkModulus": 2147483629})"));
    EXPECT_TRUE(GameData::loadSettings(dir.file("settings.json")));
    EXPECT_EQ(GameData::setAssignment("channel=9"), std::nullopt);
    EXPECT_EQ(GameData::setAssignment("loginData={\"userName\":\"other\"}"), std::nullopt);
    GameData::initialize();
    EXPECT_EQ(engine::GameConfig::HTTP_URL, "https://gate.example/amf");
    EXPECT_EQ(GameData::webRoot(), "https://gate.example/");
    EXPECT_EQ(engine::GameConfig::PLATFORM, "qv");
    EXPECT_EQ(engine::GameConfig::CHANNEL, "9");
    EXPECT_EQ(engine::GameConfig::OS, "ios");
    EXPECT_FALSE(engine::GameConfig::SPLASH);
    EXPECT_TRUE(engine::GameConfig::DEBUG);
    EXPECT_EQ(GameData::settings().loginData, R"({"userName":"other"})");
    EXPECT_EQ(game::PlatformConfig::HTTP_URL, "https://gate.example/");
    EXPECT_EQ(game::PlatformConfig::PELLAM_APP_ID, 317);
    EXPECT_EQ(game::PlatformConfig::PELLAM_APP_KEY, "00112233445566778899aabbccddeeff");
    EXPECT_EQ(game::LoadZip::maxPackageBytes, 1048576u);
    EXPECT_EQ(game::FrameCheck::multiplier(), 48271u);
    EXPECT_EQ(game::FrameCheck::addend(), 11u);
    EXPECT_EQ(game::FrameCheck::modulus(), 2147483629u);
}

// Each bad entry is refused by name and the good ones around it are taken.
TEST_F(GameDataTest, BadEntriesOfTheFileAreRefusedOneByOne) {
    struct Case {
        const char* entry;
        const char* reason;
    };
    const Case cases[] = {
        {R"("gateway": "http://x")", "unknown setting \"gateway\""},
        {R"("gatewayUrl": "ftp://x")", "http:// or https://"},
        {R"("webRoot": 5)", "a text"},
        {R"("os": "plan9")", "one of android, ios, win"},
        {R"("splash": "yes")", "true or false"},
        {R"("checkAddend": -1)", "a whole number"},
        {R"("checkAddend": 1.5)", "a whole number"},
        {R"("loginData": [1])", "a JSON object"},
        {R"("loginData": "{broken")", "a JSON object"},
        {R"("checkModulus": 0)", "the check modulus must lie in 1 .. 2^32 - 1"},
        {R"("checkModulus": 4294967296)", "the check modulus must lie in 1 .. 2^32 - 1"},
        {R"("checkMultiplier": 9007199254740993)", "overflow 64 bits"},
        {R"("publisherAppId": 2147483648)", "up to 2147483647"},
        {R"("publisherAppId": "317")", "a whole number"},
        {R"("publisherAppKey": "00112233445566778899AABBCCDDEEFF")", "32 lowercase hexadecimal digits"},
        {R"("publisherAppKey": "0011")", "32 lowercase hexadecimal digits"},
    };
    for (const Case& c : cases) {
        GameData::resetForTests();
        rt::LogCapture log;
        EXPECT_FALSE(GameData::applySettings(std::string("{") + c.entry + R"(, "channel": "5"})")) << c.entry;
        EXPECT_EQ(GameData::settings().channel, "5") << c.entry;
        ASSERT_EQ(log.lines().size(), 1u) << c.entry;
        EXPECT_NE(log.lines()[0].find("[ERROR] "), std::string::npos) << c.entry;
        EXPECT_NE(log.lines()[0].find(c.reason), std::string::npos) << log.lines()[0];
        EXPECT_EQ(GameData::settings().checkModulus, game::kDefaultCheckModulus) << c.entry;
        EXPECT_EQ(GameData::settings().os, "android") << c.entry;
        EXPECT_EQ(GameData::settings().gatewayUrl, "") << c.entry;
    }
}

TEST_F(GameDataTest, UnreadableFilesChangeNothing) {
    testsupport::TempDir dir;
    dir.write("list.json", std::string("[1, 2]"));
    dir.write("broken.json", std::string("{\"channel\": "));
    dir.write("empty.json", std::string(""));
    for (const char* name : {"list.json", "broken.json", "empty.json"}) {
        rt::LogCapture log;
        EXPECT_FALSE(GameData::loadSettings(dir.file(name))) << name;
        ASSERT_EQ(log.lines().size(), 1u) << name;
        EXPECT_NE(log.lines()[0].find("[ERROR] "), std::string::npos) << name;
    }
    // A missing file is no error: the defaults apply.
    rt::LogCapture log;
    EXPECT_FALSE(GameData::loadSettings(dir.file("none.json")));
    for (const std::string& line : log.lines()) EXPECT_EQ(line.find("[ERROR] "), std::string::npos) << line;
    EXPECT_EQ(GameData::settings().channel, "0");
}

TEST_F(GameDataTest, CommandLineValuesAreCheckedAndRefusedWhole) {
    struct Case {
        const char* assignment;
        bool taken;
    };
    const Case cases[] = {
        {"debug=true", true},
        {"debug=1", false},
        {"splash=false", true},
        {"checkAddend=42", true},
        {"checkAddend=", false},
        {"checkAddend=4x", false},
        {"checkAddend=-4", false},
        {"checkModulus=0", false},
        {"os=win", true},
        {"os=WIN", false},
        {"gatewayUrl=", true},
        {"gatewayUrl=gate", false},
        {"loginData=", true},
        {"loginData=[]", false},
        {"nothing=1", false},
        {"=1", false},
        {"debug", false},
        {"publisherAppId=101", true},
        {"publisherAppId=-1", false},
        {"publisherAppKey=", true},
        {"logLevel=debug", true},
        {"logLevel=error", true},
        {"logLevel=verbose", false},
        {"logLevel=", false},
    };
    for (const Case& c : cases) {
        GameData::resetForTests();
        auto reason = GameData::setAssignment(c.assignment);
        EXPECT_EQ(!reason.has_value(), c.taken) << c.assignment << ": " << reason.value_or("");
        if (!c.taken) {
            // Nothing of a refused assignment is kept.
            EXPECT_FALSE(GameData::settings().debug) << c.assignment;
            EXPECT_EQ(GameData::settings().checkAddend, game::kDefaultCheckAddend) << c.assignment;
            EXPECT_EQ(GameData::settings().os, "android") << c.assignment;
        }
    }
}

// The login data may be a credential: a refused entry is named by its key only.
TEST_F(GameDataTest, RefusedLoginDataIsNotLogged) {
    rt::LogCapture log;
    GameData::applySettings(R"({"loginData": "secret-token-123"})");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].find("secret-token-123"), std::string::npos);
    EXPECT_NE(log.lines()[0].find("loginData"), std::string::npos);
}

}  // namespace
