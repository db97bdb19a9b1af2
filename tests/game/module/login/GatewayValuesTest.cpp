// How the sign-in reads the gateway's loosely typed answers, and the
// language code of the announcement request.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameConfig.h"
#include "game/module/login/logic/LoginLogic.h"
#include "game/net/session/GatewayValues.h"
#include "game/net/session/ServerRecord.h"
#include "runtime/app/Log.h"
#include "runtime/codec/Json.h"

namespace {

using game::GatewayValues;
using game::ServerRecord;
using rt::Value;

// Numbers are cut to whole ones and wrapped to 32 bits: 2.9 gives 2, -1 gives 4294967295. A text
// counts only if the whole of it, apart from blanks around it, is a number, so " 12 " gives 12 but
// "12abc" gives 0. NaN, infinity, null and an array give 0.
TEST(GatewayValuesTest, NumbersAndNumberTextsReadAsUnsignedAndAnythingElseAsZero) {
    const std::pair<Value, uint32_t> cases[] = {
        {0, 0},
        {1, 1},
        {4294967295u, 4294967295u},
        {int64_t{4294967296}, 0},  // wraps as a 32-bit value does
        {-1, 4294967295u},
        {2.9, 2},
        {-0.5, 0},
        {NAN, 0},
        {INFINITY, 0},
        {"0", 0},
        {" 12 ", 12},
        {"+7", 7},
        {"3.7", 3},
        {"", 0},
        {"abc", 0},
        {"12abc", 0},
        {true, 1},
        {false, 0},
        {nullptr, 0},
        {Value(), 0},
        {Value::array({1}), 0},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(GatewayValues::toUnsigned(value), expected) << rt::Json::stringify(value);
}

// The two checks are not opposites, so one can't stand in for the negation of the other. The text
// "0" is both true-like and equal to zero, while null, a default Value() and NaN are neither. An
// empty array or object is true-like.
TEST(GatewayValuesTest, TrueLikeAndEqualToZeroFollowTheGatewaysLooseComparisons) {
    struct Case {
        Value value;
        bool truthy, zero;
    };
    const Case cases[] = {
        {true, true, false},
        {false, false, true},
        {1, true, false},
        {0, false, true},
        {0.0, false, true},
        {"0", true, true},
        {"", false, true},
        {"x", true, false},
        {nullptr, false, false},
        {Value(), false, false},
        {Value::array(), true, false},
        {Value::object(), true, false},
        {NAN, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GatewayValues::truthy(c.value), c.truthy) << rt::Json::stringify(c.value);
        EXPECT_EQ(GatewayValues::equalsZero(c.value), c.zero) << rt::Json::stringify(c.value);
    }
}

// The second argument names the answer in the log line. A number, a broken text and a default
// Value() each give no result and log one error, which makes the 3 counted below.
TEST(GatewayValuesTest, AJsonAnswerMustBeJsonText) {
    EXPECT_EQ(GatewayValues::parseJson(R"({"code":1})", "test").value()["code"], Value(1));
    rt::LogCapture log;
    EXPECT_FALSE(GatewayValues::parseJson(Value(3), "announcement"));
    EXPECT_FALSE(GatewayValues::parseJson("{", "announcement"));
    EXPECT_FALSE(GatewayValues::parseJson(Value(), "announcement"));
    EXPECT_EQ(log.count("[ERROR] the gateway's announcement answer"), 3u);
}

// Members are converted to the type the reader returns: the number 17 comes back as the text "17",
// the text "9001" as the number 9001.
TEST(GatewayValuesTest, AServerRecordReadsItsMembersWhateverTheirKind) {
    Value record = rt::Json::parse(R"({"id":17,"name":"North","entrance_ip":"10.1.2.3","entrance_port":"9001",
        "belong_id":4,"is_suggestion":"Y","is_display":1,"status":"0","content":"Soon"})");
    EXPECT_EQ(ServerRecord::id(record), "17");
    EXPECT_EQ(ServerRecord::name(record), "North");
    EXPECT_EQ(ServerRecord::entranceIp(record), "10.1.2.3");
    EXPECT_EQ(ServerRecord::entrancePort(record), 9001u);
    EXPECT_EQ(ServerRecord::belongId(record), "4");
    EXPECT_TRUE(ServerRecord::isSuggestion(record));
    EXPECT_TRUE(ServerRecord::isDisplay(record));
    EXPECT_TRUE(ServerRecord::hasStatus(record));
    EXPECT_EQ(ServerRecord::status(record), 0u);
    EXPECT_EQ(ServerRecord::content(record), "Soon");

    // Missing or null members read as empty text or false, and a port that is no number as 0.
    // hasStatus() tells a null status from a real status of 0. The suggestion mark is
    // case-sensitive: "Y" counts, "y" does not.
    Value sparse =
        rt::Json::parse(R"({"name":null,"entrance_port":"port","status":null,"is_suggestion":"y"})");
    EXPECT_EQ(ServerRecord::id(sparse), "");
    EXPECT_EQ(ServerRecord::name(sparse), "");
    EXPECT_EQ(ServerRecord::entrancePort(sparse), 0u);
    EXPECT_FALSE(ServerRecord::hasStatus(sparse));
    EXPECT_FALSE(ServerRecord::isSuggestion(sparse));
    EXPECT_FALSE(ServerRecord::isDisplay(sparse));
    EXPECT_FALSE(ServerRecord::isRecord(Value("not a record")));
}

// In this table only the exact spellings zh_TW and en get a code other than "0"; an unlisted or
// empty language falls back to "0".
TEST(LoginLogicTest, TheAnnouncementLanguageCodeFollowsTheLanguageSetting) {
    const std::pair<const char*, const char*> cases[] = {{"zh_CN", "0"}, {"zh_TW", "1"}, {"en", "2"},
                                                         {"zh-CN", "0"}, {"", "0"},      {"fr", "0"}};
    for (const auto& [language, code] : cases) {
        engine::GameConfig::LANGUAGE = language;
        EXPECT_EQ(game::LoginLogic::getGameLangageType(), code) << language;
    }
    // The settings are static and would carry the last language, "fr", into later tests.
    engine::GameConfig::resetForTests();
}

}  // namespace
