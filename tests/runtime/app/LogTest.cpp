#include <gtest/gtest.h>

#include <string>

#include "runtime/app/Log.h"

namespace {

// Each text carries the secret "S3cr3t"; none of it may survive redaction,
// while the field names and the neighbouring fields stay readable.
TEST(LogRedaction, NoSecretSurvives) {
    struct Case {
        std::string text;
        std::string keeps;  // a part that must survive unchanged
    };
    const Case cases[] = {
        {"login user=bob&password=S3cr3t&server=3", "user=bob&password=***&server=3"},
        {"pwd=S3cr3t", "pwd=***"},
        {"PassWord : S3cr3t next", "PassWord : *** next"},
        {R"({"sign":"S3cr3t","uid":"7"})", R"({"sign":"***","uid":"7"})"},
        {R"({"token": "S3cr3t", "userName": "bob"})", R"("token": "***", "userName": "bob")"},
        {R"({'session_key':'S3cr3t'})", R"('session_key':'***')"},
        {R"(payload "{\"token\":\"S3cr3t\",\"uid\":1}")", R"(\"token\":\"***\",\"uid\":1)"},
        {R"({"signature": {"a": "S3cr3t", "b": [1, "S3cr3t"]}, "n": 2})", R"("signature": ***, "n": 2)"},
        {"<password>S3cr3t</password><name>bob</name>", "<password>***</password><name>bob</name>"},
        {"args=[bob, ...] gamePassword=S3cr3t", "gamePassword=***"},
        {"accessToken=S3cr3t;x=1", "accessToken=***;x=1"},
        {"Session-Key: S3cr3t", "Session-Key: ***"},
        {R"(token="S3c\"r3t" tail)", R"(token="***" tail)"},
        {"appKey=S3cr3t", "appKey=***"},
    };
    for (const auto& c : cases) {
        std::string out = rt::redact(c.text);
        EXPECT_EQ(out.find("S3cr3t"), std::string::npos) << c.text << " -> " << out;
        EXPECT_NE(out.find(c.keeps), std::string::npos) << c.text << " -> " << out;
    }
}

TEST(LogRedaction, OrdinaryTextIsUnchanged) {
    const std::string texts[] = {
        "sound no config ****:assetsPath/sound/2001.mp3",
        "url:/data/a.img entry.name:a.img",
        "design=blue signIn later",
        R"({"uid":"7","userName":"bob","result":1})",
        "password",          // a name without a value
        "token is missing",  // no separator
        "\xE4\xBD\xA0\xE5\xA5\xBD token:",
        "",
    };
    for (const auto& t : texts) EXPECT_EQ(rt::redact(t), t);
}

TEST(LogRedaction, RegisteredNamesAreMasked) {
    EXPECT_EQ(rt::redact("exchange_code=ABCD"), "exchange_code=ABCD");
    rt::addSecretFieldName("exchangeCode");
    EXPECT_EQ(rt::redact("exchange_code=ABCD other=1"), "exchange_code=*** other=1");
    rt::resetSecretFieldNames();
    EXPECT_EQ(rt::redact("exchange_code=ABCD"), "exchange_code=ABCD");
    EXPECT_THROW(rt::addSecretFieldName("_-"), std::invalid_argument);
}

TEST(LogRedaction, TraceLinesAreRedacted) {
    rt::LogCapture capture;
    rt::trace("call login password=S3cr3t");
    rt::traceErrorf("gateway fault token={}", "S3cr3t");
    ASSERT_EQ(capture.lines().size(), 2u);
    EXPECT_EQ(capture.lines()[0], "call login password=***");
    EXPECT_EQ(capture.lines()[1], "[ERROR] gateway fault token=***");
    EXPECT_EQ(capture.count("S3cr3t"), 0u);
}

}  // namespace
