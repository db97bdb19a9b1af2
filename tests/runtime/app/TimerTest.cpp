/*
 * Runs timers on a simulated clock that moves only when a case calls step, so tick times can be
 * compared exactly. record attaches listeners that write ticks and completions into the fixture's
 * log, and the cases compare that log or the timer's count. The clock is shared, so it is reset
 * around each case.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/app/Clock.h"
#include "runtime/app/Timer.h"

namespace {

using rt::Clock;
using rt::Event;
using rt::Timer;

class TimerTest : public ::testing::Test {
protected:
    void SetUp() override { Clock::resetForTests(); }
    void TearDown() override { Clock::resetForTests(); }

    // Moves the clock on and fires what came due, as the app loop does.
    static void step(int64_t ms) {
        // The clock makes its whole jump before anything fires, so ticks caught up in one step all
        // report the time at its end, not the time they were due.
        Clock::advanceMs(ms);
        Timer::fireDue();
    }

    // Records "<name><count>@<ms>" for every tick and "<name>!@<ms>" on completion.
    void record(Timer& timer, const std::string& name) {
        // The timer is captured by reference and must outlive its listeners' last call; the name
        // is copied because the argument may be a temporary.
        timer.addEventListener(Timer::TIMER, [this, &timer, name](Event&) {
            log.push_back(name + std::to_string(timer.currentCount()) + "@" + std::to_string(rt::getTimer()));
        });
        timer.addEventListener(Timer::TIMER_COMPLETE, [this, name](Event&) {
            log.push_back(name + "!@" + std::to_string(rt::getTimer()));
        });
    }

    std::vector<std::string> log;
};

TEST_F(TimerTest, FiresExactlyWhenItsDelayHasPassed) {
    Timer timer(100);
    record(timer, "t");
    timer.start();
    step(99);
    EXPECT_TRUE(log.empty());
    step(1);
    EXPECT_EQ(log, (std::vector<std::string>{"t1@100"}));
    step(100);
    EXPECT_EQ(log.back(), "t2@200");
}

TEST_F(TimerTest, AClockJumpFiresOneTickPerElapsedInterval) {
    Timer timer(100);
    record(timer, "t");
    timer.start();
    step(350);
    EXPECT_EQ(log, (std::vector<std::string>{"t1@350", "t2@350", "t3@350"}));
    // The schedule stays on the interval grid: the next tick is due at 400, not 450.
    log.clear();
    step(50);
    EXPECT_EQ(log, (std::vector<std::string>{"t4@400"}));
}

TEST_F(TimerTest, TicksOfSeveralTimersComeInTimeOrder) {
    Timer a(30), b(50), c(50);
    record(a, "a");
    record(b, "b");
    record(c, "c");
    b.start();
    c.start();
    a.start();
    // Due times are 30, 60 and 90 for a, 50 and 100 for b and c. Merged by time this gives a, b,
    // c, a, a, b, c, so one timer's catch-up does not run ahead of the others.
    step(100);
    // b and c are due together and fire in the order they were started.
    EXPECT_EQ(log, (std::vector<std::string>{"a1@100", "b1@100", "c1@100", "a2@100", "a3@100", "b2@100",
                                             "c2@100"}));
}

TEST_F(TimerTest, RepeatCountEndsWithOneCompleteEvent) {
    Timer timer(10, 3);
    record(timer, "t");
    timer.start();
    step(25);
    EXPECT_TRUE(timer.running());
    // The clock reaches 125 with ticks due from 30 onwards, but only the third is left to give;
    // completion follows it at once.
    step(100);
    EXPECT_EQ(log, (std::vector<std::string>{"t1@25", "t2@25", "t3@125", "t!@125"}));
    EXPECT_FALSE(timer.running());
    EXPECT_EQ(timer.currentCount(), 3);
    step(100);
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(TimerTest, StopResetAndRestart) {
    Timer timer(10);
    timer.start();
    // Ticks fall at 10 and 20; the 5 ms already waited towards 30 are lost by the stop.
    step(25);
    timer.stop();
    step(100);
    EXPECT_EQ(timer.currentCount(), 2);
    // A restart counts one full delay from now and keeps the count.
    timer.start();
    step(9);
    EXPECT_EQ(timer.currentCount(), 2);
    step(1);
    EXPECT_EQ(timer.currentCount(), 3);
    timer.reset();
    EXPECT_FALSE(timer.running());
    EXPECT_EQ(timer.currentCount(), 0);
}

TEST_F(TimerTest, ChangingDelayOrRepeatCountWhileRunning) {
    Timer timer(100, 5);
    timer.start();
    step(150);
    timer.setDelay(20);  // next tick 20 ms from now, count kept
    step(19);
    EXPECT_EQ(timer.currentCount(), 1);
    step(1);
    EXPECT_EQ(timer.currentCount(), 2);
    // The count has already reached the new limit of 2, so the timer stops without another tick.
    timer.setRepeatCount(2);
    EXPECT_FALSE(timer.running());
}

TEST_F(TimerTest, DelayBelowOneMillisecondTicksOncePerMillisecond) {
    // A delay of 0 is run as 1 ms, which keeps the number of ticks in a catch-up finite.
    Timer timer(0);
    timer.start();
    step(5);
    EXPECT_EQ(timer.currentCount(), 5);
}

TEST_F(TimerTest, ListenerMayStopTheTimerDuringACatchUp) {
    Timer timer(100);
    timer.addEventListener(Timer::TIMER, [&](Event&) {
        // Ten ticks are due in the step below; the eight after this stop must be dropped.
        if (timer.currentCount() == 2) timer.stop();
    });
    timer.start();
    step(1000);
    EXPECT_EQ(timer.currentCount(), 2);
    EXPECT_FALSE(timer.running());
}

TEST_F(TimerTest, ListenerMayDestroyItsOwnOrAnotherTimer) {
    auto last = std::make_unique<Timer>(10, 1);
    auto other = std::make_unique<Timer>(10);
    int completes = 0, otherTicks = 0;
    last->addEventListener(Timer::TIMER, [&](Event&) {
        // This is the smart pointer's reset, which destroys the timer, not Timer::reset. Both
        // timers are due at 10 and this one started first, so the other dies with its tick still
        // pending.
        last.reset();
        other.reset();
    });
    last->addEventListener(Timer::TIMER_COMPLETE, [&](Event&) { ++completes; });
    other->addEventListener(Timer::TIMER, [&](Event&) { ++otherTicks; });
    last->start();
    other->start();
    step(50);
    EXPECT_EQ(last, nullptr);
    // The only repeat was used up, so completion would come next, but the timer no longer exists
    // to report it.
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(otherTicks, 0);
}

TEST_F(TimerTest, TimerStartedByAListenerCountsFromTheCurrentTime) {
    Timer first(100, 1), second(30);
    record(second, "s");
    first.addEventListener(Timer::TIMER, [&](Event&) { second.start(); });
    first.start();
    // The first timer was due at 100 but fires with the clock at 350, so the second counts from
    // 350 and is due at 380, with no ticks for the time before it was started.
    step(350);
    EXPECT_TRUE(log.empty());
    step(30);
    EXPECT_EQ(log, (std::vector<std::string>{"s1@380"}));
}

TEST_F(TimerTest, RefusesNegativeOrNonFiniteSettings) {
    EXPECT_THROW(Timer(-1), std::invalid_argument);
    EXPECT_THROW(Timer(10, -1), std::invalid_argument);
    Timer timer(10);
    EXPECT_THROW(timer.setDelay(std::numeric_limits<double>::infinity()), std::invalid_argument);
    EXPECT_THROW(timer.setDelay(std::numeric_limits<double>::quiet_NaN()), std::invalid_argument);
    // A refused delay leaves the old one unchanged.
    EXPECT_EQ(timer.delay(), 10);
}

}  // namespace
