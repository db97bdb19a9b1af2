/*
 * Pins the text forms TimerUtils gives to durations, countdowns, dates and ages, and the counting
 * of its hasArrival calls. The texts depend on state shared by the process: the language table in
 * Pools, the zone of LocalTime and the wall clock of Clock. Tests that change this state set it
 * before the call and clear it afterwards, or a later test would read it.
 */
#include "engine/utils/TimerUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Pools.h"
#include "runtime/app/Clock.h"
#include "runtime/app/LocalTime.h"
#include "runtime/codec/XmlTree.h"

namespace {

using engine::TimerUtils;

struct DurationCase {
    double ms;
    std::string format;
    std::string expected;
};

class ShowTimeTest : public ::testing::TestWithParam<DurationCase> {};

TEST_P(ShowTimeTest, FormatsTheDuration) {
    const auto& c = GetParam();
    EXPECT_EQ(TimerUtils::showTime(c.ms, c.format), c.expected);
}

// 90061000 ms is one day, one hour, one minute and one second. The largest unit the format names
// takes what the missing ones would hold: 90000000 ms is "25:00:00" without d, and 3723000 ms is
// 62 minutes in "mm:ss". A day count of zero is left out, parts of a second are dropped, and
// negative or NaN input counts as zero.
INSTANTIATE_TEST_SUITE_P(
    Durations, ShowTimeTest,
    ::testing::Values(
        DurationCase{3723000, "d hh:mm:ss", "01:02:03"}, DurationCase{90061000, "d hh:mm:ss", "1d 01:01:01"},
        DurationCase{0, "d hh:mm:ss", "00:00:00"}, DurationCase{999, "d hh:mm:ss", "00:00:00"},
        DurationCase{86400000, "d hh:mm:ss", "1d 00:00:00"}, DurationCase{90000000, "hh:mm:ss", "25:00:00"},
        DurationCase{360000000, "hh:mm:ss", "100:00:00"}, DurationCase{3723000, "mm:ss", "62:03"},
        DurationCase{3723000, "ss", "3723"}, DurationCase{90061000, "hh", "25"},
        DurationCase{90061000, "d hh", "1d 01"}, DurationCase{-5000, "d hh:mm:ss", "00:00:00"},
        DurationCase{-1, "mm:ss", "00:00"}, DurationCase{NAN, "d hh:mm:ss", "00:00:00"},
        DurationCase{INFINITY, "hh", "2400000000000"}));

TEST(TimerUtilsTest, TheDaySuffixIsTheLanguageTablesWordWhereverTheTableIsSet) {
    // Starts without a table, whatever ran before; the table is then replaced several times to
    // show that the word is looked up anew, not kept from an earlier call.
    engine::Pools::language.reset();
    EXPECT_EQ(TimerUtils::showTime(90061000), "1d 01:01:01") << "no table";
    engine::Pools::language =
        std::make_shared<rt::XmlTree>(rt::XmlTree::parse("<language><time/></language>"));
    EXPECT_EQ(TimerUtils::showTime(90061000), "1d 01:01:01") << "a table without the word";
    engine::Pools::language = std::make_shared<rt::XmlTree>(
        rt::XmlTree::parse("<language><time><day>\xE5\xA4\xA9</day></time></language>"));
    EXPECT_EQ(TimerUtils::showTime(90061000), "1\xE5\xA4\xA9 01:01:01");
    engine::Pools::language = std::make_shared<rt::XmlTree>(
        rt::XmlTree::parse("<language><time><day>days</day></time></language>"));
    EXPECT_EQ(TimerUtils::showTime(90061000), "1days 01:01:01") << "a table loaded again";
    engine::Pools::language.reset();
}

TEST(TimerUtilsTest, Countdown) {
    // The first argument is the present, the second the end. With no time left the clock still
    // reads zero; the given text takes over once the end lies 1 ms back.
    EXPECT_EQ(TimerUtils::getDayAndTime(5000, 5000, "over"), "00:00:00");
    EXPECT_EQ(TimerUtils::getDayAndTime(5000, 4999, "over"), "over");
    EXPECT_EQ(TimerUtils::getDayAndTime(5000, 4999), "");
    EXPECT_EQ(TimerUtils::getDayAndTime(0, 3723000), "01:02:03");
}

// Dates and clock times in a fixed zone, eight hours east of UTC.
class LocalTimeFormatTest : public ::testing::Test {
protected:
    void SetUp() override { rt::LocalTime::setZoneOffset(8 * 60); }
    void TearDown() override {
        rt::LocalTime::resetForTests();
        rt::Clock::resetForTests();
        engine::Pools::resetForTests();
    }
    // 2015-03-07 09:05:00 local.
    double instant() const { return static_cast<double>(rt::LocalTime::toMillis(2015, 3, 7, 9, 5, 0)); }
};

TEST_F(LocalTimeFormatTest, DatesAndClockTimes) {
    // The 999 ms must not show: seconds are cut, not rounded.
    double t = instant() + 999;
    EXPECT_EQ(TimerUtils::getOnlyDateTime(t), "2015/3/7");
    EXPECT_EQ(TimerUtils::getFullDateTime(t), "2015-03-07 09:05:00");
    // 09:05 plus 14.5 hours is 23:35 the same day; plus 15 hours is 00:05, so the date below moves
    // on.
    EXPECT_EQ(TimerUtils::getFullDateTime(instant() + 14.5 * 3600000), "2015-03-07 23:35:00");
    EXPECT_EQ(TimerUtils::getOnlyDateTime(instant() + 15 * 3600000), "2015/3/8");

    // Parts come out in the fixed order hour, minute, second, whatever their order in the format,
    // and the minute brings its colon even with no hour before it.
    struct {
        std::string format, expected;
    } clock[] = {{"hh:mm:ss", "09:05:00"}, {"mm:ss", ":05:00"}, {"hh", "09"}, {"ss:hh", "09:00"}, {"", ""}};
    for (const auto& c : clock) EXPECT_EQ(TimerUtils::getSystemTime(t, c.format), c.expected) << c.format;

    rt::LocalTime::setZoneOffset(0);
    EXPECT_EQ(TimerUtils::getFullDateTime(t), "2015-03-07 01:05:00");
}

TEST_F(LocalTimeFormatTest, ClockTimeOfNowWhenTheTimeIsNotPositive) {
    rt::Clock::setWallMillisForTests(static_cast<int64_t>(instant()) + 61000);
    EXPECT_EQ(TimerUtils::getSystemTime(0), "09:06:01");
    EXPECT_EQ(TimerUtils::getSystemTime(-5), "09:06:01");
}

TEST_F(LocalTimeFormatTest, AgesInWordsOfTheLanguageTable) {
    engine::Pools::language = std::make_shared<rt::XmlTree>(
        rt::XmlTree::parse("<root><alliance><hasJoinAlliance><allianceComment>"
                           "<just>now</just><min> min</min><hours> h</hours><days> d</days>"
                           "</allianceComment></hasJoinAlliance></alliance></root>"));

    const double minute = 60000, hour = 60 * minute;
    // Under three minutes the age reads as now; then the largest whole unit counts, rounded down:
    // 49 hours are 2 days. With showClock an age under a day gives a clock time: 23 hours before
    // 09:05 is 10:05 of the day before.
    struct {
        double age;
        bool showClock;
        std::string expected;
    } cases[] = {
        {2 * minute + 59000, false, "now"},
        {3 * minute, false, "3 min"},
        {59 * minute, false, "59 min"},
        {hour, false, "1 h"},
        {23 * hour + 59 * minute, false, "23 h"},
        {24 * hour, false, "1 d"},
        {49 * hour, false, "2 d"},
        {-30 * minute, false, "now"},  // a little ahead of the server clock
        {-3 * hour, false, "now"},     // far ahead: no negative age
        {-50 * hour, false, "now"},
        {-3 * hour, true, "12:05:00"},  // the clock time of the compared instant
        {23 * hour, true, "10:05:00"},  // the clock time of the compared instant
        {24 * hour, true, "1 d"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimerUtils::getCurrentCompare(instant(), instant() - c.age, c.showClock), c.expected)
            << c.age / minute << " min";
    }

    engine::Pools::language.reset();
    EXPECT_EQ(TimerUtils::getCurrentCompare(instant(), instant()), "");  // a missing text reads as ""
    EXPECT_EQ(TimerUtils::getCurrentCompare(instant(), instant() - 5 * hour), "5");
}

// Gives the calls, counted from 1, that answered true. The divider keeps its count between uses,
// so a test can leave it partway.
std::vector<int> arrivals(TimerUtils& divider, int calls) {
    std::vector<int> at;
    for (int i = 1; i <= calls; ++i)
        if (divider.hasArrival()) at.push_back(i);
    return at;
}

TEST(FrameDividerTest, AnswersOnEveryNthCall) {
    TimerUtils fifty(50);
    EXPECT_EQ(arrivals(fifty, 100), (std::vector<int>{50, 100}));
    for (int rate : {0, 1}) {
        TimerUtils every(rate);
        EXPECT_EQ(arrivals(every, 3), (std::vector<int>{1, 2, 3})) << rate;
    }
    TimerUtils byDefault;
    EXPECT_EQ(arrivals(byDefault, 2), (std::vector<int>{1, 2}));
}

TEST(FrameDividerTest, ResetStopAndClear) {
    TimerUtils divider(3);
    arrivals(divider, 1);
    divider.reset();
    // After reset the very next call answers, where clear below makes it wait the full three.
    EXPECT_TRUE(divider.hasArrival());

    arrivals(divider, 1);  // one counted
    divider.stop = true;
    // Stopped calls are not counted: one before the stop and two after it make three.
    EXPECT_EQ(arrivals(divider, 10), std::vector<int>{});
    divider.stop = false;
    EXPECT_EQ(arrivals(divider, 3), std::vector<int>{2});  // carries on where it was

    arrivals(divider, 2);
    divider.clear();
    EXPECT_EQ(arrivals(divider, 3), std::vector<int>{3});

    divider.setRate(2);
    EXPECT_EQ(arrivals(divider, 4), (std::vector<int>{2, 4}));
}

}  // namespace
