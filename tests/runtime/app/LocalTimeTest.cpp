/*
 * Checks the conversion between instants in milliseconds and local calendar fields, under fixed
 * offsets and under a named zone with summer time. Each test first chooses its zone, since the
 * results depend on it. Tables give known pairs; later tests cover skipped, repeated, overflowing
 * and extreme times. Zone and clock are static state, so the fixture resets both.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/app/Clock.h"
#include "runtime/app/LocalTime.h"
#include "runtime/app/Log.h"

namespace {

using rt::LocalTime;
using Fields = LocalTime::Fields;

class LocalTimeTest : public ::testing::Test {
protected:
    void TearDown() override {
        LocalTime::resetForTests();
        rt::Clock::resetForTests();
    }
};

struct Case {
    int64_t millis;
    // Year, month from 1, day, hours, minutes, seconds, milliseconds, then the weekday counted
    // from Sunday as 0: the first row's Thursday is 4.
    Fields local;
};

// Instants as seen in two zones: a fixed +08:00 and New York with its summer time.
TEST_F(LocalTimeTest, DatesInTwoFixedZones) {
    // The row for -1 shows rounding towards the past: one millisecond before 1970 in UTC is
    // 07:59:59.999 on 1 January at +08:00.
    const std::vector<Case> east = {
        {0, {1970, 1, 1, 8, 0, 0, 0, 4}},
        {-1, {1970, 1, 1, 7, 59, 59, 999, 4}},
        {1425690300000, {2015, 3, 7, 9, 5, 0, 0, 6}},
        {951825600000, {2000, 2, 29, 20, 0, 0, 0, 2}},
        {4102444800000, {2100, 1, 1, 8, 0, 0, 0, 5}},
    };
    const std::vector<Case> newYork = {
        {0, {1969, 12, 31, 19, 0, 0, 0, 3}},           {1425690300000, {2015, 3, 6, 20, 5, 0, 0, 5}},
        {1710054000000, {2024, 3, 10, 3, 0, 0, 0, 0}},  // first hour of summer time
        {1730610000000, {2024, 11, 3, 1, 0, 0, 0, 0}},  // 01:00 in summer time...
        {1730613600000, {2024, 11, 3, 1, 0, 0, 0, 0}},  // ...and again in winter time
    };

    LocalTime::setZoneOffset(8 * 60);
    for (const auto& c : east) {
        EXPECT_EQ(LocalTime::fromMillis(c.millis), c.local) << c.millis;
        EXPECT_EQ(LocalTime::toMillis(c.local), c.millis) << c.millis;
    }
    ASSERT_TRUE(LocalTime::setZoneName("America/New_York"));
    // Checked one way only, because the last two rows share the same local fields and could not
    // both convert back.
    for (const auto& c : newYork) EXPECT_EQ(LocalTime::fromMillis(c.millis), c.local) << c.millis;
    // Minutes east of UTC, so New York is -300 in winter and -240 in summer time.
    EXPECT_EQ(LocalTime::offsetMinutesAt(1425690300000), -300);
    EXPECT_EQ(LocalTime::offsetMinutesAt(1710054000000), -240);
    EXPECT_EQ(LocalTime::toMillis(2015, 3, 6, 20, 5), 1425690300000);
}

TEST_F(LocalTimeTest, SkippedAndRepeatedLocalTimes) {
    ASSERT_TRUE(LocalTime::setZoneName("America/New_York"));
    // 02:30 never happened on 2024-03-10; it reads as 03:30 summer time.
    EXPECT_EQ(LocalTime::toMillis(2024, 3, 10, 2, 30), 1710055800000);
    // 01:30 on 2024-11-03 happened twice; the first one counts.
    EXPECT_EQ(LocalTime::toMillis(2024, 11, 3, 1, 30), 1730611800000);
}

TEST_F(LocalTimeTest, FieldsOutOfRangeCarryOverAsOnACalendar) {
    LocalTime::setZoneOffset(0);
    // Day 0 is the last day of the month before, so 2016-03-00 is 29 February in a leap year.
    // Minute -1 on 1 January 2015 goes back to 23:59 on 31 December 2014.
    const std::vector<std::pair<std::vector<int>, std::vector<int>>> cases = {
        {{2015, 13, 1}, {2016, 1, 1}},       {{2015, 0, 1}, {2014, 12, 1}},
        {{2016, 3, 0}, {2016, 2, 29}},       {{2015, 2, 29}, {2015, 3, 1}},
        {{2015, 1, 1, 25}, {2015, 1, 2, 1}}, {{2015, 1, 1, 0, -1}, {2014, 12, 31, 23, 59}},
    };
    for (const auto& [in, out] : cases) {
        // Hours and minutes left out of a row count as 0.
        auto at = [](const std::vector<int>& v, size_t i) { return i < v.size() ? v[i] : 0; };
        const Fields f =
            LocalTime::fromMillis(LocalTime::toMillis(in[0], in[1], in[2], at(in, 3), at(in, 4)));
        EXPECT_EQ((std::vector<int>{f.year, f.month, f.day, f.hours, f.minutes}),
                  (std::vector<int>{out[0], out[1], out[2], at(out, 3), at(out, 4)}))
            << in[0] << "-" << in[1] << "-" << in[2];
    }
}

TEST_F(LocalTimeTest, ExtremeInstantsAndFieldsStayInRange) {
    LocalTime::setZoneOffset(-12 * 60);
    const Fields low = LocalTime::fromMillis(INT64_MIN);
    const Fields high = LocalTime::fromMillis(INT64_MAX);
    EXPECT_LT(low.year, -200000);
    EXPECT_GT(high.year, 200000);
    // 100,000,000 days of 86,400,000 ms, about 273,790 years either side of 1970.
    const int64_t limit = 8'640'000'000'000'000;
    for (int v : {INT32_MAX, INT32_MIN}) {
        // Every field is at its extreme at once, so adding them up must not overflow; the result
        // is held within the limit and keeps its sign.
        const int64_t ms = LocalTime::toMillis(v, v, v, v, v, v, v);
        EXPECT_LE(ms, limit);
        EXPECT_GE(ms, -limit);
        EXPECT_EQ(ms > 0, v > 0);
    }
}

TEST_F(LocalTimeTest, UnknownOrUnsafeZoneNamesAreRefused) {
    // An offset unlike UTC, so that a refused name which still changed the zone would be noticed
    // below.
    LocalTime::setZoneOffset(60);
    for (const std::string name : {"", "Nowhere/City", "../../etc/passwd", "/etc/localtime", "Asia//Shanghai",
                                   "Asia/Shanghai/", "Asia/./Shanghai", "Asia/Shang hai", "America"}) {
        // A new capture for each name, so each refusal has to log its own error.
        rt::LogCapture log;
        EXPECT_FALSE(LocalTime::setZoneName(name)) << name;
        EXPECT_TRUE(log.contains("[ERROR] ")) << name;
        EXPECT_EQ(LocalTime::offsetMinutesAt(0), 60) << name;  // unchanged
    }
    // One minute beyond 18 hours, 1081 minutes, is refused in either direction.
    EXPECT_THROW(LocalTime::setZoneOffset(18 * 60 + 1), std::invalid_argument);
    EXPECT_THROW(LocalTime::setZoneOffset(-18 * 60 - 1), std::invalid_argument);
}

TEST_F(LocalTimeTest, NowFollowsTheClocksWallTime) {
    LocalTime::setZoneOffset(8 * 60);
    rt::Clock::setWallMillisForTests(1425690300000);
    rt::Clock::advance(61.0);
    const Fields now = LocalTime::now();
    // The instant is 09:05:00 at +08:00, and 61 s later it is 09:06:01.
    EXPECT_EQ((std::vector<int>{now.hours, now.minutes, now.seconds}), (std::vector<int>{9, 6, 1}));
}

}  // namespace
