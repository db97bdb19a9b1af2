/*
 * Checks the easing functions through Transition objects and through the static registry in
 * Transitions. A table holds the expected middle value for twelve built-in easings, and one test
 * runs every row by name and by type. Further tests add easings to the registry or wrap a bare
 * function without it. The registry is static state shared between tests, so the fixture resets it
 * after each one.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/anim/Transition.h"
#include "runtime/anim/Transitions.h"

namespace {

using rt::Transition;
using rt::Transitions;
using rt::TransitionType;

class TransitionsTest : public ::testing::Test {
protected:
    void TearDown() override { Transitions::resetForTests(); }
};

struct Expected {
    TransitionType type;
    std::string name;
    // Result at ratio 0.5. Each Out row is 1 minus its In row: easeIn gives 0.5 cubed, 0.125, and
    // easeOut 1 - 0.125 = 0.875. The Back and Elastic rows overshoot, so values below 0 or above 1
    // are expected.
    double atHalf;
};

// Every easing starts at 0 and ends at 1; the middle tells them apart.
const std::vector<Expected> EXPECTED = {
    {TransitionType::Linear, "linear", 0.5},
    {TransitionType::EaseIn, "easeIn", 0.125},
    {TransitionType::EaseOut, "easeOut", 0.875},
    {TransitionType::EaseInOut, "easeInOut", 0.5},
    {TransitionType::EaseOutIn, "easeOutIn", 0.5},
    {TransitionType::EaseInBack, "easeInBack", -0.0876975},
    {TransitionType::EaseOutBack, "easeOutBack", 1.0876975},
    {TransitionType::EaseInOutBack, "easeInOutBack", 0.5},
    {TransitionType::EaseInElastic, "easeInElastic", -0.015625},
    {TransitionType::EaseOutElastic, "easeOutElastic", 1.015625},
    {TransitionType::EaseInBounce, "easeInBounce", 0.234375},
    {TransitionType::EaseOutBounce, "easeOutBounce", 0.765625},
};

TEST_F(TransitionsTest, ValuesAtStartMiddleAndEndByNameAndByType) {
    for (const auto& e : EXPECTED) {
        const Transition byName(e.name);
        const Transition byType(e.type);
        EXPECT_EQ(byType.name(), e.name);
        for (const Transition* t : {&byName, &byType}) {
            EXPECT_NEAR((*t)(0.0), 0.0, 1e-12) << e.name;
            // Looser than the end checks because the Back rows are written to seven decimals.
            EXPECT_NEAR((*t)(0.5), e.atHalf, 1e-7) << e.name;
            EXPECT_NEAR((*t)(1.0), 1.0, 1e-12) << e.name;
        }
    }
}

TEST_F(TransitionsTest, CombinedEasingsJoinTheirHalvesSmoothly) {
    // Just before and after the middle the two halves meet.
    for (const char* name : {"easeInOut", "easeOutIn", "easeInOutBack"}) {
        const Transition t(name);
        // A gap between the halves would show as a difference far above 1e-6, since the ratios
        // differ by 1e-9.
        EXPECT_NEAR(t(0.5 - 1e-9), t(0.5), 1e-6) << name;
    }
    // At a quarter the curve is still in its first half: a slow start lies below the straight
    // line, a fast one above it.
    EXPECT_LT(Transition("easeInOut")(0.25), 0.25);
    EXPECT_GT(Transition("easeOutIn")(0.25), 0.25);
}

TEST_F(TransitionsTest, UnknownNamesAreRefused) {
    EXPECT_THROW(Transition("easeSideways"), std::invalid_argument);
    EXPECT_THROW(Transitions::getTransition(""), std::invalid_argument);
    EXPECT_FALSE(Transitions::hasTransition("EaseIn"));  // names are case-sensitive
}

TEST_F(TransitionsTest, CustomTransitionsRegisterAndReset) {
    Transitions::registerTransition("step", [](double r) { return r < 0.5 ? 0.0 : 1.0; });
    EXPECT_TRUE(Transitions::hasTransition("step"));
    const Transition step("step");
    EXPECT_EQ(step(0.4), 0.0);
    EXPECT_EQ(step(0.6), 1.0);
    EXPECT_EQ(step.name(), "step");

    EXPECT_THROW(Transitions::registerTransition("", [](double r) { return r; }), std::invalid_argument);
    EXPECT_THROW(Transitions::registerTransition("none", nullptr), std::invalid_argument);
    // An empty function fails at construction, not at the first call.
    EXPECT_THROW(Transition(rt::TransitionFunc{}), std::invalid_argument);

    // The reset drops the added easing but leaves the built-in ones usable.
    Transitions::resetForTests();
    EXPECT_FALSE(Transitions::hasTransition("step"));
    EXPECT_TRUE(Transitions::hasTransition("linear"));
}

TEST_F(TransitionsTest, AnUnnamedFunctionServesDirectly) {
    const Transition square([](double r) { return r * r; });
    EXPECT_TRUE(square.name().empty());
    EXPECT_DOUBLE_EQ(square(0.5), 0.25);
}

}  // namespace
