/*
 * Checks the three short forms of a duration and the reading and writing of dates in local time.
 * The date results depend on the zone offset held by LocalTime, which is shared static state, so
 * the fixture resets it after each test.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/data/text/TimeUtils.h"
#include "game/utils/LanguageFixture.h"
#include "runtime/app/LocalTime.h"

namespace {

using game::TimeUtils;

class TimeUtilsTest : public utilstest::LanguageFixture {
protected:
    void TearDown() override {
        rt::LocalTime::resetForTests();
        LanguageFixture::TearDown();
    }
};

struct DurationCase {
    int64_t seconds;
    const char* date2;
    const char* date3;
    const char* date4;
};

TEST_F(TimeUtilsTest, DurationTexts) {
    // 90061 is 86400 + 3600 + 60 + 1. The first form shows units from the largest one down,
    // stopping at minutes once there are hours or days, so 400 days and 59 seconds lose the
    // seconds. The second keeps the largest unit only. The third joins the units that are not
    // zero, giving "400d59s". Zero and negative durations share one text per form.
    const DurationCase cases[] = {
        {90061, "1d 1h 1m", "1d", "1d1h1m1s"},
        {86400, "1d 0h 0m", "1d", "1d"},
        {3661, "1h 1m", "1h", "1h1m1s"},
        {3600, "1h 0m", "1h", "1h"},
        {7200, "2h 0m", "2h", "2h"},
        {61, "1m 1s", "1m", "1m1s"},
        {59, "59s", "59s", "59s"},
        {1, "1s", "1s", "1s"},
        {0, "00:00:00", "0", "0"},
        {-5, "00:00:00", "0", "0"},
        {400 * 86400 + 59, "400d 0h 0m", "400d", "400d59s"},
    };
    for (const DurationCase& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(TimeUtils::convertStringToDate2(c.seconds), c.date2);
        EXPECT_EQ(TimeUtils::convertStringToDate3(c.seconds), c.date3);
        EXPECT_EQ(TimeUtils::convertStringToDate4(c.seconds), c.date4);
    }
}

TEST_F(TimeUtilsTest, DateTextsAreReadAndWrittenInLocalTime) {
    // A fixed offset of eight hours, in minutes, keeps the result independent of the machine's own
    // zone.
    rt::LocalTime::setZoneOffset(8 * 60);
    const std::optional<int64_t> parsed = TimeUtils::parseString("2015-3-7 10:20:30");
    ASSERT_TRUE(parsed.has_value());
    const rt::LocalTime::Fields fields = rt::LocalTime::fromMillis(*parsed);
    // Months count from 1, and the closing 6 is the weekday, a Saturday.
    EXPECT_EQ(fields, (rt::LocalTime::Fields{2015, 3, 7, 10, 20, 30, 0, 6}));
    EXPECT_EQ(TimeUtils::getDateTime(*parsed), "3M7D10H");

    // Each breaks one rule: too few parts, a letter for a number, one part too many, a year out of
    // range, or a second space between date and time.
    for (const char* bad : {"", "2015-3-7", "2015-3-7 10:20", "2015-x-7 10:20:30", "2015-3-7 10:20:30:1",
                            "99999999999-1-1 0:0:0", "2015-3-7  10:20:30"}) {
        EXPECT_FALSE(TimeUtils::parseString(bad).has_value()) << bad;
    }
}

}  // namespace
