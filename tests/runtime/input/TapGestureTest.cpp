/*
 * Plays presses through a TouchProcessor and checks which of them count as a tap on a target
 * sprite. A tap has to begin on the target, end inside its bounds and end less than a maximum
 * distance from its start. It is reported through a callback, which the fixture's recorder turns
 * into an entry in `taps`, and as a gesture event. Taps are held back while the static pinch flag
 * is up, so the clock and that flag are reset for each test. The last tests cover disabling,
 * disposal and a target that goes away first.
 */
#include "runtime/input/TapGesture.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "runtime/app/Clock.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/input/PinchZoomGesture.h"
#include "runtime/input/TouchProcessor.h"

using namespace rt;

namespace {

class TapGestureTest : public ::testing::Test {
protected:
    void SetUp() override {
        Clock::resetForTests();
        PinchZoomGesture::resetForTests();
        // Away from the origin, so stage coordinates and the target's own differ and a mix-up
        // between them would show.
        target->setX(100);
        target->setY(100);
        stage->addChild(target);
    }
    void TearDown() override {
        PinchZoomGesture::resetForTests();
        stage->dispose();
    }
    void touch(int id, TouchPhase phase, double x, double y) {
        touches.enqueue(id, phase, x, y);
        touches.advanceTime(1.0 / 60);
    }
    // A press at `from` lifted at `to`.
    void press(Point from, Point to) {
        // Each phase gets its own frame. The finger has already moved to `to` before it lifts
        // there.
        touch(0, TouchPhase::BEGAN, from.x, from.y);
        touch(0, TouchPhase::MOVED, to.x, to.y);
        touch(0, TouchPhase::ENDED, to.x, to.y);
    }
    // The caller must keep the returned gesture for as long as taps are to be recorded. The
    // callback writes to the fixture.
    std::unique_ptr<TapGesture> recorder() {
        return std::make_unique<TapGesture>(target,
                                            [this](const Touch& t) { taps.push_back(t.getLocation()); });
    }

    std::shared_ptr<Stage> stage = std::make_shared<Stage>(400, 400);
    TouchProcessor touches{stage};
    // At (100, 100); the tests give it its content.
    std::shared_ptr<Sprite> target = std::make_shared<Sprite>();
    std::vector<Point> taps;
};

}  // namespace

TEST_F(TapGestureTest, TapIsATouchEndingCloseToWhereItBeganInsideTheTarget) {
    // With the target at (100, 100) the touchable area runs from x 100 to 300 and y 100 to 200.
    target->addChild(std::make_shared<Quad>(200, 100));
    auto gesture = recorder();
    struct Case {
        Point from, to;
        bool recognised;
    };
    // The move from 110 to 90 covers only 20, less than the limit of 24, so it fails on the bounds
    // alone.
    const Case cases[] = {
        {{150, 150}, {150, 150}, true},  {{150, 150}, {173.9, 150}, true},  // just under 24 away
        {{150, 150}, {174, 150}, false},                                    // exactly 24: not less
        {{150, 150}, {166, 166}, true},                                     // 22.6 diagonally
        {{150, 150}, {167, 167}, false},                                    // 24.04 diagonally
        {{110, 110}, {90, 110}, false},   // ends outside the target's bounds
        {{350, 150}, {350, 150}, false},  // begins off the target
    };
    for (const Case& c : cases) {
        taps.clear();
        press(c.from, c.to);
        bool expected = c.recognised;
        EXPECT_EQ(taps.size(), expected ? 1u : 0u)
            << c.from.x << "," << c.from.y << " -> " << c.to.x << "," << c.to.y;
        if (expected && !taps.empty()) {
            // The callback sees the touch where it ended, not where it began.
            EXPECT_EQ(taps[0], c.to);
        }
    }
}

TEST_F(TapGestureTest, AGestureMayAskForACloserEnd) {
    target->addChild(std::make_shared<Quad>(200, 100));
    auto gesture = std::make_unique<TapGesture>(
        target, [this](const Touch& t) { taps.push_back(t.getLocation()); }, 10);
    EXPECT_EQ(gesture->maxDistance(), 10);
    // This second gesture is destroyed at the end of the statement. If it went on listening, its
    // wider limit would record ends that the presses below expect to be refused.
    EXPECT_EQ(recorder()->maxDistance(), TapGesture::MAX_DISTANCE);
    // Exactly 10 is already too far. On the diagonal, 7 and 7 make about 9.9, while 8 and 8 make
    // about 11.3.
    const std::pair<Point, bool> ends[] = {
        {{159.9, 150}, true}, {{160, 150}, false}, {{157, 157}, true}, {{158, 158}, false}};
    for (const auto& [end, recognised] : ends) {
        taps.clear();
        press({150, 150}, end);
        EXPECT_EQ(taps.size(), recognised ? 1u : 0u) << end.x << "," << end.y;
    }
}

TEST_F(TapGestureTest, TapOnAChildCountsForTheTarget) {
    auto child = target->addChild(std::make_shared<Quad>(50, 50));
    child->setX(10);
    auto gesture = recorder();
    int events = 0;
    auto listener = gesture->addEventListener(Gesture::GESTURE_RECOGNIZED, [&](Event& e) {
        // A failed ASSERT returns only from this lambda, so the event would then also be missing
        // from the count.
        ASSERT_NE(e.dataAs<Touch>(), nullptr);
        ++events;
    });
    // The child covers x 110 to 160 and y 100 to 150, so the touch lands on it and not on the
    // target directly.
    press({120, 120}, {125, 120});
    EXPECT_EQ(taps.size(), 1u);
    EXPECT_EQ(events, 1);
}

TEST_F(TapGestureTest, NoTapWhilePinchFlagIsUpAndAgainOnceItDrops) {
    target->addChild(std::make_shared<Quad>(200, 100));
    auto zoom = std::make_unique<PinchZoomGesture>(target, 0.5, 2);
    auto gesture = recorder();
    // A pinch: two fingers down, one moves.
    touch(1, TouchPhase::BEGAN, 120, 150);
    touch(2, TouchPhase::BEGAN, 200, 150);
    // This move raises the flag. The 300 ms count from here, because only Clock::advanceMs moves
    // the clock on.
    touch(2, TouchPhase::MOVED, 220, 150);
    touch(1, TouchPhase::ENDED, 120, 150);
    touch(2, TouchPhase::ENDED, 220, 150);
    // Discards anything the pinch's own fingers may have left, so only the presses below count.
    taps.clear();

    Clock::advanceMs(299);
    press({150, 150}, {150, 150});
    EXPECT_TRUE(taps.empty());
    // 300 ms after the move the flag is down and the same press counts.
    Clock::advanceMs(1);
    press({150, 150}, {150, 150});
    EXPECT_EQ(taps.size(), 1u);
}

TEST_F(TapGestureTest, DisabledOrDisposedGestureReportsNothing) {
    target->addChild(std::make_shared<Quad>(200, 100));
    auto gesture = recorder();
    gesture->setEnabled(false);
    press({150, 150}, {150, 150});
    EXPECT_TRUE(taps.empty());

    gesture->setEnabled(true);
    press({150, 150}, {150, 150});
    EXPECT_EQ(taps.size(), 1u);

    // Enabled in the middle of a touch: the end alone is no tap.
    gesture->setEnabled(false);
    // Begins while the gesture is disabled, so it has no starting point to measure the end
    // against.
    touch(0, TouchPhase::BEGAN, 150, 150);
    gesture->setEnabled(true);
    touch(0, TouchPhase::ENDED, 150, 150);
    EXPECT_EQ(taps.size(), 1u);

    gesture->dispose();
    EXPECT_EQ(gesture->target(), nullptr);
    // A disposed gesture has let go of its target, and enabling it again must not bring it back.
    gesture->setEnabled(true);
    press({150, 150}, {150, 150});
    EXPECT_EQ(taps.size(), 1u);
}

TEST_F(TapGestureTest, CallbackMayDisposeTheGestureAndTheTarget) {
    target->addChild(std::make_shared<Quad>(200, 100));
    // Declared ahead of the gesture, because the callback reaches it through this variable.
    std::unique_ptr<TapGesture> gesture;
    int calls = 0;
    gesture = std::make_unique<TapGesture>(target, [&](const Touch&) {
        ++calls;
        // The callback pulls everything away while the touch is still being dispatched: it ends
        // the gesture, disposes the target and drops the fixture's reference to it. After the
        // callback returns, the gesture must not use the target again.
        gesture->dispose();
        target->removeFromParent(true);
        target.reset();
    });
    press({150, 150}, {150, 150});
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(gesture->target(), nullptr);
}

TEST_F(TapGestureTest, GestureOutlivingItsTargetIsHarmless) {
    target->addChild(std::make_shared<Quad>(200, 100));
    auto gesture = recorder();
    target->removeFromParent(true);
    // The gesture does not stand in for an owner: once the target is gone, target() gives null.
    target.reset();
    EXPECT_EQ(gesture->target(), nullptr);
    gesture->setEnabled(false);
    gesture->setEnabled(true);
    // Without a target the gesture cannot be switched on, so it still reports disabled after
    // setEnabled(true).
    EXPECT_FALSE(gesture->enabled());
}

TEST(TapGestureConstruction, NullTargetThrows) {
    EXPECT_THROW(TapGesture(nullptr), std::invalid_argument);
}
