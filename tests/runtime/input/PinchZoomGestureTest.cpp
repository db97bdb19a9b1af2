/*
 * Feeds simulated fingers through a TouchProcessor and checks how a two-finger pinch scales a
 * view. The helpers queue touches and then advance one frame, which is when the gesture gets to
 * see them. The scale is the one at the start of the pinch times the ratio of current to starting
 * finger distance, rounded down to hundredths and kept within the limits. Alongside it runs a
 * static "is pinching" flag timed by Clock, so both are reset for each test.
 */
#include "runtime/input/PinchZoomGesture.h"

#include <gtest/gtest.h>

#include <memory>

#include "runtime/app/Clock.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/input/TouchProcessor.h"

using namespace rt;

namespace {

class PinchZoomGestureTest : public ::testing::Test {
protected:
    void SetUp() override {
        Clock::resetForTests();
        PinchZoomGesture::resetForTests();
        // Gives the view an area to touch; it covers the whole stage, so the fingers land on it.
        view->addChild(std::make_shared<Quad>(400, 400));
        stage->addChild(view);
    }
    void TearDown() override {
        PinchZoomGesture::resetForTests();
        stage->dispose();
    }
    void touch(int id, TouchPhase phase, double x, double y) {
        touches.enqueue(id, phase, x, y);
        touches.advanceTime(1.0 / 60);
    }
    // Two fingers on a horizontal line, `distance` apart, centred on x 200.
    void fingersDown(double distance) {
        // A distance of 100 puts the fingers at x 150 and 250. Both are queued before the single
        // advance, so they arrive in the same frame.
        touches.enqueue(1, TouchPhase::BEGAN, 200 - distance / 2, 100);
        touches.enqueue(2, TouchPhase::BEGAN, 200 + distance / 2, 100);
        touches.advanceTime(1.0 / 60);
    }
    void spreadTo(double distance) {
        touches.enqueue(1, TouchPhase::MOVED, 200 - distance / 2, 100);
        touches.enqueue(2, TouchPhase::MOVED, 200 + distance / 2, 100);
        touches.advanceTime(1.0 / 60);
    }
    // Both fingers lift at x 0, far from where they were. The tests rely on a lift not changing
    // the scale.
    void fingersUp() {
        touches.enqueue(1, TouchPhase::ENDED, 0, 100);
        touches.enqueue(2, TouchPhase::ENDED, 0, 100);
        touches.advanceTime(1.0 / 60);
    }

    std::shared_ptr<Stage> stage = std::make_shared<Stage>(400, 400);
    // Built from `stage`, which must therefore be declared before it.
    TouchProcessor touches{stage};
    std::shared_ptr<Sprite> view = std::make_shared<Sprite>();
};

}  // namespace

TEST_F(PinchZoomGestureTest, ScaleFollowsDistanceRatioRoundedDownAndClamped) {
    PinchZoomGesture zoom(view, 0.8, 1.5);
    struct Case {
        double distance;
        double scale;
    };
    // From a start distance of 100 at scale 1.
    const Case cases[] = {
        {123.4, 1.23},                            // 1.234 rounds down
        {123, 1.23},                              // exactly 1.23, kept through binary fractions
        {129.99, 1.29}, {90.5, 0.9}, {200, 1.5},  // clamped up top
        {50, 0.8},                                // and at the bottom
    };
    // Done once for all cases, so each distance is measured against 100 and not against the case
    // before: 90.5 gives 0.905 and so 0.9.
    fingersDown(100);
    for (const Case& c : cases) {
        spreadTo(c.distance);
        EXPECT_DOUBLE_EQ(view->scaleX(), c.scale) << c.distance;
        EXPECT_DOUBLE_EQ(view->scaleY(), c.scale) << c.distance;
    }
}

TEST_F(PinchZoomGestureTest, SlowPinchIsNotLostToRounding) {
    PinchZoomGesture zoom(view, 0.5, 2);
    fingersDown(100);
    // Twenty steps of a quarter pixel each: each alone is below 0.01.
    for (int i = 1; i <= 20; ++i) spreadTo(100 + i * 0.25);
    // The last distance is 105, and 105 / 100 is 1.05. Rounding each 0.0025 step down on its own
    // would leave the scale at 1.
    EXPECT_DOUBLE_EQ(view->scaleX(), 1.05);
}

TEST_F(PinchZoomGestureTest, NewPinchStartsFromTheCurrentScale) {
    PinchZoomGesture zoom(view, 0.5, 3);
    fingersDown(100);
    spreadTo(150);
    fingersUp();
    ASSERT_DOUBLE_EQ(view->scaleX(), 1.5);
    fingersDown(100);
    spreadTo(120);
    // The second pinch starts at 1.5, and 1.5 * 120 / 100 is 1.8.
    EXPECT_DOUBLE_EQ(view->scaleX(), 1.8);
}

TEST_F(PinchZoomGestureTest, OnlyExactlyTwoMovingTouchesZoom) {
    PinchZoomGesture zoom(view, 0.5, 3);
    // One finger moving does nothing.
    touch(1, TouchPhase::BEGAN, 100, 100);
    touch(1, TouchPhase::MOVED, 150, 100);
    EXPECT_DOUBLE_EQ(view->scaleX(), 1);
    EXPECT_FALSE(PinchZoomGesture::isPinching());
    // Two down; a third joins: no zoom while three touch.
    touch(2, TouchPhase::BEGAN, 250, 100);
    // Finger 1 is still down from the first part, which makes three.
    touch(3, TouchPhase::BEGAN, 300, 300);
    touch(2, TouchPhase::MOVED, 350, 100);
    EXPECT_DOUBLE_EQ(view->scaleX(), 1);
    EXPECT_FALSE(PinchZoomGesture::isPinching());
}

TEST_F(PinchZoomGestureTest, PinchFlagHoldsFor300MillisecondsAfterTheLastMove) {
    PinchZoomGesture zoom(view, 0.5, 3);
    fingersDown(100);
    EXPECT_FALSE(PinchZoomGesture::isPinching()) << "fingers down alone are no pinch";
    spreadTo(110);
    EXPECT_TRUE(PinchZoomGesture::isPinching());
    Clock::advanceMs(200);
    spreadTo(120);  // a later move holds it longer
    // 499 ms after the first move but only 299 after the second, so the flag is still up only
    // because the second move renewed it.
    Clock::advanceMs(299);
    EXPECT_TRUE(PinchZoomGesture::isPinching());
    fingersUp();
    EXPECT_TRUE(PinchZoomGesture::isPinching()) << "lifting the fingers does not drop it";
    // Reaches exactly 300 ms since the last move, where the flag is already down.
    Clock::advanceMs(1);
    EXPECT_FALSE(PinchZoomGesture::isPinching());
}

TEST_F(PinchZoomGestureTest, DisableAndDisposeStopZooming) {
    PinchZoomGesture zoom(view, 0.5, 3);
    double seen = 0;
    zoom.setOnZoom([&](double s) { seen = s; });
    fingersDown(100);
    spreadTo(200);
    EXPECT_DOUBLE_EQ(seen, 2);
    zoom.setEnabled(false);
    // Ignored while disabled, so the scale stays at 2.
    spreadTo(250);
    EXPECT_DOUBLE_EQ(view->scaleX(), 2);
    zoom.setEnabled(true);
    // Only sets the new starting distance of 300 at scale 2; the next move gives 2 * 150 / 300 =
    // 1. Keeping the old start of 100 would give 1.5 instead.
    spreadTo(300);  // measures afresh from here
    spreadTo(150);
    EXPECT_DOUBLE_EQ(view->scaleX(), 1);
    zoom.dispose();
    spreadTo(300);
    EXPECT_DOUBLE_EQ(view->scaleX(), 1);
}

TEST(PinchZoomGestureConstruction, BadLimitsThrow) {
    auto view = std::make_shared<Sprite>();
    EXPECT_THROW(PinchZoomGesture(view, 0, 1), std::invalid_argument);
    EXPECT_THROW(PinchZoomGesture(view, 2, 1), std::invalid_argument);
    // Every ordered comparison with NaN is false, so a check that only asks whether the maximum is
    // below the minimum would let it through.
    EXPECT_THROW(PinchZoomGesture(view, 1, std::nan("")), std::invalid_argument);
    EXPECT_THROW(PinchZoomGesture(nullptr, 1, 2), std::invalid_argument);
}
