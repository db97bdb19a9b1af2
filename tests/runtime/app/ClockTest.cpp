/*
 * Checks the virtual clock that tests and frames move by hand. Steps in seconds or milliseconds go
 * in, and the total is read back as milliseconds, nanoseconds, the 32-bit getTimer value or wall
 * time. The clock is static, so it is reset around every test and before every table row.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "runtime/app/Clock.h"

namespace {

using rt::Clock;

class ClockTest : public ::testing::Test {
protected:
    void SetUp() override { Clock::resetForTests(); }
    void TearDown() override { Clock::resetForTests(); }
};

TEST_F(ClockTest, StepsAddUpToWholeMilliseconds) {
    struct Case {
        const char* name;
        std::vector<double> steps;
        int64_t millis;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Parts of a millisecond are kept, not dropped: three steps of 0.0004 s make 1.2 ms, which
    // reads as 1. A negative step is skipped, so 0.5 then -0.25 stays at 500.
    const std::vector<Case> cases = {
        {"sixty frames of 1/60 s make one second", std::vector<double>(60, 1.0 / 60), 1000},
        {"fractions carry over", {0.0004, 0.0004, 0.0004}, 1},
        {"below one ms shows nothing yet", {0.0009}, 0},
        {"negative steps never run it back", {0.5, -0.25}, 500},
        {"non-finite steps are ignored", {0.002, nan, inf, -inf}, 2},
    };
    for (const auto& c : cases) {
        Clock::resetForTests();
        for (double step : c.steps) Clock::advance(step);
        EXPECT_EQ(Clock::millis(), c.millis) << c.name;
        EXPECT_EQ(rt::getTimer(), c.millis) << c.name;
    }
}

TEST_F(ClockTest, MillisecondStepsAndReset) {
    Clock::advanceMs(250);
    Clock::advanceMs(-40);
    EXPECT_EQ(rt::getTimer(), 250);
    Clock::resetForTests(7);
    EXPECT_EQ(rt::getTimer(), 7);
    // 7 ms are 7,000,000 ns.
    EXPECT_EQ(Clock::nanos(), 7'000'000);
}

TEST_F(ClockTest, CounterWrapsLikeA32BitValue) {
    Clock::resetForTests(std::numeric_limits<int32_t>::max());
    EXPECT_EQ(rt::getTimer(), std::numeric_limits<int32_t>::max());
    Clock::advanceMs(1);
    // One past 2147483647 reads as -2147483648 here, while millis counts on in 64 bits.
    EXPECT_EQ(rt::getTimer(), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(Clock::millis(), int64_t{std::numeric_limits<int32_t>::max()} + 1);
}

TEST_F(ClockTest, HugeStepsSaturateInsteadOfOverflowing) {
    Clock::advance(1e300);
    // Adds to a clock that is already at its limit; a plain signed addition could overflow, which
    // is undefined in C++.
    Clock::advanceMs(std::numeric_limits<int64_t>::max());
    Clock::advance(1e300);
    EXPECT_GT(Clock::millis(), 0);
}

TEST_F(ClockTest, FixedWallClockMovesWithTheVirtualClock) {
    const int64_t noon = 1'700'000'000'000;
    Clock::setWallMillisForTests(noon);
    EXPECT_EQ(Clock::wallMillis(), noon);
    Clock::advance(1.5);
    // The set value is a starting point: 1.5 s of virtual time adds 1500 ms.
    EXPECT_EQ(Clock::wallMillis(), noon + 1500);
    Clock::resetForTests();
    // Back on the system clock: some time after 2020.
    EXPECT_GT(Clock::wallMillis(), 1'577'836'800'000);
}

}  // namespace
