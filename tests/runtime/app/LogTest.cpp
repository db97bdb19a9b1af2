#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "runtime/app/Clock.h"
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

// How many lines are that line itself (the counts name it too).
size_t written(const rt::LogCapture& capture, const std::string& line) {
    const auto lines = capture.lines();
    return size_t(std::count(lines.begin(), lines.end(), line));
}

// Floods on the log's own clock: each case starts at 0 and leaves the clock there.
class LogRepeats : public ::testing::Test {
protected:
    void SetUp() override { rt::Clock::resetForTests(); }
    void TearDown() override { rt::Clock::resetForTests(); }
};

TEST_F(LogRepeats, AFloodOfOneErrorIsFoldedIntoACount) {
    rt::LogCapture capture;
    // The first ten are written; the rest are counted until a second has passed.
    for (int i = 0; i < 15; ++i) rt::traceError("9999 unknown protocol");
    rt::trace("next");
    std::vector<std::string> expected(10, "[ERROR] 9999 unknown protocol");
    expected.push_back("next");
    EXPECT_EQ(capture.lines(), expected);
    rt::Clock::advanceMs(1000);
    rt::flushFoldedLines();
    EXPECT_EQ(capture.lines().back(), "(5 more lines like \"[ERROR] 9999 unknown protocol\")");

    // A flood that does not end reports its count once a second as it goes.
    capture.clear();
    for (int ms = 0; ms < 3000; ++ms) {
        rt::traceError("again");
        rt::Clock::advanceMs(1);
    }
    EXPECT_EQ(written(capture, "[ERROR] again"), 10u);
    EXPECT_EQ(capture.count("more lines like \"[ERROR] again\")"), 2u);
    EXPECT_EQ(capture.lines().size(), 12u);

    // Ordinary lines are written each time.
    capture.clear();
    for (int i = 0; i < 20; ++i) rt::trace("still waiting");
    EXPECT_EQ(capture.count("still waiting"), 20u);
}

// Floods of several kinds at once, their lines interleaved, on a clock that
// moves a millisecond every few records: each kind costs its first ten lines
// and a count a second, however the kinds alternate.
TEST_F(LogRepeats, InterleavedFloodsFoldKindByKind) {
    struct Flood {
        const char* name;
        size_t kinds;
        std::function<void(size_t record)> write;
    };
    const std::vector<Flood> floods = {
        {"two errors alternating", 2,
         [](size_t r) { rt::traceError(r % 2 ? "frame refused" : "member refused"); }},
        {"five formats round in turn", 5,
         [](size_t r) {
             switch (r % 5) {
                 case 0:
                     rt::traceErrorf("frame {} dropped: {}", r, "cut short");
                     break;
                 case 1:
                     rt::traceErrorFoldedf("member {} refused", r);
                     break;
                 case 2:
                     rt::traceWarnf("no picture for object {}", r);
                     break;
                 case 3:
                     rt::traceFoldedf("object {} not placed", r);
                     break;
                 default:
                     rt::traceOfKind("unknown id", "[ERROR] id " + std::to_string(r));
                     break;
             }
         }},
        {"a refusal between the lines of another kind", 2,
         [](size_t r) {
             if (r % 3 == 0)
                 rt::traceError("store full");
             else
                 rt::traceErrorf("offer {} of unknown shop dropped", r);
         }},
    };
    constexpr size_t RECORDS = 100000, PER_MS = 20;  // five seconds of the clock
    for (const Flood& flood : floods) {
        SCOPED_TRACE(flood.name);
        rt::Clock::resetForTests();
        rt::LogCapture capture;
        for (size_t r = 0; r < RECORDS; ++r) {
            flood.write(r);
            if (r % PER_MS == PER_MS - 1) rt::Clock::advanceMs(1);
        }
        rt::flushAllFoldedLines();
        const size_t seconds = RECORDS / PER_MS / 1000;
        EXPECT_LE(capture.lines().size(), flood.kinds * (10 + seconds + 1));
        EXPECT_GE(capture.lines().size(), flood.kinds * 10);
        // Every record is written or counted.
        size_t counted = 0;
        for (const std::string& line : capture.lines()) {
            if (line.rfind("(", 0) == 0)
                counted += std::stoul(line.substr(1));
            else
                ++counted;
        }
        EXPECT_EQ(counted, RECORDS);
    }
}

TEST_F(LogRepeats, LinesOfOneKindFoldWhateverTheyName) {
    rt::LogCapture capture;
    // One line per object of a flood, each naming its object.
    for (int i = 0; i < 300; ++i) rt::traceFoldedf("object {} not placed at ({}, {})", i, i % 7, i % 11);
    rt::traceErrorFoldedf("object {} refused", 1);
    rt::traceErrorFoldedf("object {} refused", 2);
    rt::flushAllFoldedLines();
    const auto lines = capture.lines();
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[0], "object 0 not placed at (0, 0)");
    EXPECT_EQ(lines[9], "object 9 not placed at (2, 9)");
    // Another kind has a run of its own.
    EXPECT_EQ(lines[10], "[ERROR] object 1 refused");
    EXPECT_EQ(lines[11], "[ERROR] object 2 refused");
    EXPECT_EQ(lines[12], "(290 more lines like \"object 9 not placed at (2, 9)\")");
}

TEST_F(LogRepeats, AKindQuietForASecondStartsAfresh) {
    rt::LogCapture capture;
    for (int i = 0; i < 12; ++i) rt::traceError("the same");
    rt::Clock::advanceMs(999);
    rt::traceError("the same");  // still the flood: counted
    EXPECT_EQ(written(capture, "[ERROR] the same"), 10u);
    rt::Clock::advanceMs(1000);
    rt::traceError("the same");
    EXPECT_EQ(capture.lines()[10], "(3 more lines like \"[ERROR] the same\")");
    EXPECT_EQ(capture.lines()[11], "[ERROR] the same");
}

// Every line a new text, as a flood of distinct records may bring: the kinds
// a second can hold are bounded, and so is the log.
TEST_F(LogRepeats, AFloodOfEverNewLinesIsBounded) {
    rt::LogCapture capture;
    for (int i = 0; i < 20000; ++i) rt::traceError("refused record " + std::to_string(i));
    rt::flushAllFoldedLines();
    EXPECT_LT(capture.lines().size(), 600u);
    EXPECT_EQ(capture.lines().front(), "[ERROR] refused record 0");
}

TEST_F(LogRepeats, ANewCaptureSeesItsFirstLineWhole) {
    rt::LogCapture outer;
    for (int i = 0; i < 12; ++i) rt::traceError("the same");
    rt::LogCapture inner;
    rt::traceError("the same");
    EXPECT_EQ(inner.lines(), (std::vector<std::string>{"[ERROR] the same"}));
    EXPECT_EQ(written(outer, "[ERROR] the same"), 11u);
    EXPECT_TRUE(outer.contains("(2 more lines like \"[ERROR] the same\")"));
}

}  // namespace

namespace {

// Restores the tests' level, whatever a case set.
struct LevelGuard {
    rt::LogLevel saved = rt::logLevel();
    ~LevelGuard() { rt::setLogLevel(saved); }
};

}  // namespace

TEST(LogLevels, EachLevelWritesItsLinesAndThoseAboveIt) {
    struct Case {
        const char* name;
        std::vector<std::string> written;
    };
    const Case cases[] = {
        {"error", {"[ERROR] e", "[ERROR] folded"}},
        {"warn", {"[ERROR] e", "[WARN] w", "[ERROR] folded"}},
        {"info", {"[ERROR] e", "[WARN] w", "i", "[ERROR] folded", "i folded"}},
        {"debug", {"[ERROR] e", "[WARN] w", "i", "d", "d2", "[ERROR] folded", "i folded"}},
    };
    LevelGuard guard;
    for (const auto& c : cases) {
        rt::setLogLevel(*rt::logLevelNamed(c.name));
        rt::LogCapture log;
        rt::traceError("e");
        rt::traceWarn("w");
        rt::trace("i");
        rt::traceDebug("d");
        rt::traceDebugf("d{}", 2);
        rt::traceErrorFoldedf("folded");
        rt::traceFoldedf("i folded");
        EXPECT_EQ(log.lines(), c.written) << c.name;
    }
}

TEST(LogLevels, OnlyTheFourNamesAreLevels) {
    EXPECT_EQ(rt::logLevelNamed("warn"), rt::LogLevel::WARN);
    for (const char* name : {"", "Info", "verbose", "debug "}) EXPECT_FALSE(rt::logLevelNamed(name)) << name;
}

TEST(LogLevels, ARepeatedWarningFoldsAsAnErrorDoes) {
    LevelGuard guard;
    rt::setLogLevel(rt::LogLevel::INFO);
    rt::LogCapture log;
    for (int i = 0; i < 15; ++i) rt::traceWarn("no picture: a.img");
    rt::flushAllFoldedLines();
    EXPECT_EQ(written(log, "[WARN] no picture: a.img"), 10u);
    EXPECT_TRUE(log.contains("(5 more lines like \"[WARN] no picture: a.img\")"));
}
