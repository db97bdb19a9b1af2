#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <vector>

#include "runtime/anim/DelayedCall.h"

namespace {

using rt::DelayedCall;

TEST(DelayedCall, CallsOnceItsDelayHasPassed) {
    struct Case {
        const char* name;
        int repeatCount;
        std::vector<double> steps;
        std::vector<int> callsAfterEachStep;
    };
    const std::vector<Case> cases = {
        {"once", 1, {0.5, 0.25, 0.25, 5.0}, {0, 0, 1, 1}},
        {"three times in small steps", 3, {1.0, 1.0, 1.0, 1.0}, {1, 2, 3, 3}},
        {"three times in one jump", 3, {10.0}, {3}},
        {"for ever, rest carried", 0, {2.5, 0.5, 7.0}, {2, 3, 10}},
    };
    for (const auto& c : cases) {
        int calls = 0;
        DelayedCall call([&] { ++calls; }, 1.0);
        call.setRepeatCount(c.repeatCount);
        for (size_t i = 0; i < c.steps.size(); ++i) {
            call.advanceTime(c.steps[i]);
            EXPECT_EQ(calls, c.callsAfterEachStep[i]) << c.name << " step " << i;
        }
    }
}

TEST(DelayedCall, LastCallAsksForRemovalAndMayReset) {
    int calls = 0;
    DelayedCall call([] {}, 1.0);
    call.reset(
        [&] {
            ++calls;
            if (calls == 1) call.reset([&] { ++calls; }, 2.0);
        },
        1.0);
    call.advanceTime(1.5);  // the rest does not carry into the reset call
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(call.removalRequested());
    EXPECT_FALSE(call.isComplete());
    call.advanceTime(2.0);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(call.isComplete());
}

TEST(DelayedCall, CancelFromItsOwnRepeatingCallStopsAtOnce) {
    int calls = 0;
    DelayedCall call([] {}, 1.0);
    call.reset(
        [&] {
            if (++calls == 2) call.cancel();
        },
        1.0);
    call.setRepeatCount(0);
    call.advanceTime(10.0);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(call.cancelled());
    EXPECT_TRUE(call.removalRequested());
    call.advanceTime(10.0);
    EXPECT_EQ(calls, 2);
}

TEST(DelayedCall, RefusesBadSettings) {
    EXPECT_THROW(DelayedCall(nullptr, 1.0), std::invalid_argument);
    EXPECT_THROW(DelayedCall([] {}, std::numeric_limits<double>::infinity()), std::invalid_argument);
    DelayedCall call([] {}, -5.0);  // a negative delay fires on the first step
    EXPECT_THROW(call.setRepeatCount(-2), std::invalid_argument);
    call.advanceTime(0.001);
    EXPECT_TRUE(call.isComplete());
}

}  // namespace
