/*
 * Drives a ScrollContainer frame by frame with simulated fingers and checks drags, throws,
 * spring-backs, pages, scroll bars and events. Each frame runs the TouchProcessor first and the
 * stage after it, so a drag moves the content in step with the finger and a throw or spring-back
 * goes on once it lifts. A derived container records which overridable steps are called, and a
 * second fixture turns on page snapping. Further tests check that a drag begun on a button does
 * not press it, and that listeners may dispose or release the container in the middle of a scroll.
 */
#include "runtime/controls/ScrollContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "runtime/assetpack/PackButton.h"
#include "runtime/controls/Check.h"
#include "runtime/controls/ControlEvents.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Stage.h"
#include "runtime/input/TapGesture.h"
#include "runtime/input/TouchProcessor.h"
#include "support/DisplayTestSupport.h"

using namespace rt;

namespace {

// In seconds. Durations in these tests turn into frame counts through it: 0.5 s is 30 frames.
constexpr double FRAME = 1.0 / 60;

// Counts what the derived containers of the game extend.
class HookedContainer : public ScrollContainer {
public:
    int dragSteps = 0;
    int springBacks = 0;
    std::vector<double> endVelocities;
    double extraBottom = 0;

protected:
    void refreshMinAndMaxScrollPositions() override {
        // The base class works out the range first and the extension is added to its result.
        // Changing the order would let the base step overwrite the extra 50.
        ScrollContainer::refreshMinAndMaxScrollPositions();
        _maxVerticalScrollPosition += extraBottom;
    }
    void updateDrag() override {
        ScrollContainer::updateDrag();
        ++dragSteps;
    }
    void endVerticalDrag(double velocity) override {
        // Recorded before the base class acts on it, so the list holds the velocity as it was
        // handed over.
        endVelocities.push_back(velocity);
        ScrollContainer::endVerticalDrag(velocity);
    }
    void finishScrollingVertically() override {
        ++springBacks;
        ScrollContainer::finishScrollingVertically();
    }
};

// The container stands at (50, 50), so stage coordinates of a touch are 50 more than those in the
// view. The fixture keeps its own reference to the container besides the stage's, which the tests
// on disposal rely on.
class ScrollContainerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A view 200 x 300 at (50, 50) over content 200 x 1000: it scrolls 0..700.
        scroller->setX(50);
        scroller->setY(50);
        scroller->setSize(200, 300);
        content = scroller->addChild(std::make_shared<Quad>(200, 1000));
        stage->addChild(scroller);
        // The handles are stored in the fixture so the listeners stay for the whole test.
        listeners.push_back(scroller->addEventListener(ControlEvents::SCROLL, [this](Event&) { ++scrolls; }));
        listeners.push_back(
            scroller->addEventListener(ControlEvents::SCROLL_COMPLETE, [this](Event&) { ++completes; }));
    }
    void TearDown() override { stage->dispose(); }

    // One frame in the app's order: input, then enter-frame.
    void frame() {
        touches.advanceTime(FRAME);
        stage->advanceTime(FRAME);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    void runUntilRest(int limit = 600) {
        // The limit of 600 frames, 10 seconds, keeps a container that never comes to rest from
        // hanging the test. The checks after the call then fail instead.
        for (int i = 0; i < limit && scroller->isScrolling(); ++i) frame();
    }
    void down(double x, double y) {
        // Takes up one frame, as moves and releases do, so the number of calls sets the finger's
        // speed.
        touches.enqueue(0, TouchPhase::BEGAN, x, y);
        frame();
    }
    // Moves the finger in equal steps, one per frame.
    void moveTo(double fromX, double fromY, double x, double y, int steps) {
        // Starts at 1 because the finger is already at the starting point. The last step lands
        // exactly on the target.
        for (int i = 1; i <= steps; ++i) {
            touches.enqueue(0, TouchPhase::MOVED, fromX + (x - fromX) * i / steps,
                            fromY + (y - fromY) * i / steps);
            frame();
        }
    }
    void up(double x, double y) {
        touches.enqueue(0, TouchPhase::ENDED, x, y);
        frame();
    }
    void drag(double x, double fromY, double toY, int steps) {
        // Leaves the finger down; the test has to call up() itself.
        down(x, fromY);
        moveTo(x, fromY, x, toY, steps);
    }

    std::shared_ptr<Stage> stage = std::make_shared<Stage>(400, 400);
    TouchProcessor touches{stage};
    std::shared_ptr<HookedContainer> scroller = std::make_shared<HookedContainer>();
    std::shared_ptr<Quad> content;
    std::vector<ScopedListener> listeners;
    int scrolls = 0;
    int completes = 0;
};

}  // namespace

TEST_F(ScrollContainerTest, ChildrenGoToTheScrolledContentUnlessRaw) {
    auto raw = scroller->addRawChild(std::make_shared<Quad>(10, 10));
    EXPECT_EQ(scroller->numChildren(), 1);
    EXPECT_EQ(scroller->getChildAt(0), content);
    // The child reports the container as its owner through getChildAt(), but its real parent is
    // the inner view port.
    EXPECT_EQ(content->parent(), scroller->viewPort().get());
    EXPECT_EQ(scroller->numRawChildren(), 1);
    EXPECT_TRUE(scroller->isRawChild(raw.get()));
    EXPECT_FALSE(scroller->isRawChild(content.get()));

    scroller->setVerticalScrollPosition(120);
    // After scrolling by 120, the content's own y of 120 lies at the top of the view, which is at
    // (50, 50) on the stage.
    EXPECT_EQ(content->localToGlobal({0, 120}), (Point{50, 50}));
    EXPECT_EQ(raw->localToGlobal({0, 0}), (Point{50, 50})) << "raw children do not scroll";

    // Both kinds leave through their own parents.
    raw->removeFromParent();
    EXPECT_EQ(scroller->numRawChildren(), 0);
    content->removeFromParent();
    EXPECT_EQ(scroller->numChildren(), 0);
    // The container cannot become its own descendant.
    EXPECT_THROW(scroller->addChild(std::static_pointer_cast<DisplayObject>(scroller)),
                 std::invalid_argument);
}

TEST_F(ScrollContainerTest, BoundsClipAndHitsCoverTheView) {
    scroller->validate();
    // 1000 of content less 300 of view leaves 700 to scroll. The widths are equal, so nothing is
    // left sideways.
    EXPECT_EQ(scroller->maxVerticalScrollPosition(), 700);
    EXPECT_EQ(scroller->maxHorizontalScrollPosition(), 0);
    ASSERT_TRUE(scroller->clipRect().has_value());
    EXPECT_EQ(*scroller->clipRect(), (Rectangle{0, 0, 200, 300}));
    // The bounds are those of the view, although the content is more than three times as high.
    EXPECT_EQ(scroller->getBounds(stage.get()), (Rectangle{50, 50, 200, 300}));

    // Content drawn outside the view is clipped.
    auto recording = testsupport::renderToRecording(*scroller);
    ASSERT_FALSE(recording.calls().empty());
    EXPECT_EQ(recording.calls().front().kind, testsupport::RecordingRenderSupport::Call::PushClip);

    // With the content hidden nothing is left under the point, so a hit there shows that the
    // container itself answers for its area. The view ends at x 250, which puts the second point
    // outside it.
    content->setVisible(false);
    EXPECT_EQ(stage->hitTest({100, 100}), scroller.get()) << "empty areas of the view take touches";
    EXPECT_NE(stage->hitTest({300, 100}), scroller.get());
}

TEST_F(ScrollContainerTest, DragMovesContentWithTheFingerOnceItPassesTheThreshold) {
    down(100, 300);
    moveTo(100, 300, 100, 296, 1);
    EXPECT_FALSE(scroller->isDraggingVertically()) << "4 units is below the drag distance";
    EXPECT_EQ(scroller->verticalScrollPosition(), 0);

    moveTo(100, 296, 100, 290, 1);  // 10 from the start: the drag starts here
    EXPECT_TRUE(scroller->isDraggingVertically());
    moveTo(100, 290, 100, 190, 4);
    // The finger went 110 in all. The 10 that it took to start the drag are not made up for, so
    // the content does not jump when the drag begins.
    EXPECT_DOUBLE_EQ(scroller->verticalScrollPosition(), 100);
    EXPECT_GT(scrolls, 0);
    EXPECT_GE(scroller->dragSteps, 4);
    EXPECT_EQ(completes, 0) << "no rest while the finger is down";
}

TEST_F(ScrollContainerTest, PullPastAnEdgeFollowsByTheElasticity) {
    struct Case {
        bool elastic;
        double fingerDown;  // how far the finger moves down after the drag started
        double expected;
    };
    // Past the edge the content follows by 0.33 of the finger's way: 100 units down give -33.
    // Without elastic edges it stays at 0.
    const Case cases[] = {{true, 100, -33}, {false, 100, 0}};
    for (const Case& c : cases) {
        scroller->setHasElasticEdges(c.elastic);
        drag(100, 100, 110, 1);  // starts the drag
        moveTo(100, 110, 100, 110 + c.fingerDown, 5);
        EXPECT_NEAR(scroller->verticalScrollPosition(), c.expected, 1e-9) << c.elastic;
        up(100, 110 + c.fingerDown);
        // Each round has to end at rest at 0, because the next one starts from there with the same
        // container.
        runUntilRest();
        EXPECT_EQ(scroller->verticalScrollPosition(), 0);
    }
}

TEST_F(ScrollContainerTest, ReleasePastTheTopSpringsBackThroughTheHookThenCompletes) {
    drag(100, 100, 110, 1);
    moveTo(100, 110, 100, 260, 10);
    // Hold still so that no throw velocity is left.
    frames(6);
    up(100, 260);
    EXPECT_EQ(scroller->springBacks, 1);
    EXPECT_EQ(scroller->endVelocities.size(), 1u);
    EXPECT_TRUE(scroller->isScrolling());
    double pulled = scroller->verticalScrollPosition();
    // The finger pulled 150 past the top, of which 0.33 is about 50.
    EXPECT_LT(pulled, -40);

    // The spring-back takes elasticSnapDuration (0.5 s, 30 frames), easing out.
    frames(15);
    EXPECT_GT(scroller->verticalScrollPosition(), pulled);
    EXPECT_LT(scroller->verticalScrollPosition(), 0);
    EXPECT_EQ(completes, 0);
    // 15 + 16 = 31 frames, one more than the spring-back lasts.
    frames(16);
    EXPECT_EQ(scroller->verticalScrollPosition(), 0);
    EXPECT_FALSE(scroller->isScrolling());
    EXPECT_EQ(completes, 1);
    frames(10);
    EXPECT_EQ(completes, 1) << "one rest, one event";
}

TEST_F(ScrollContainerTest, FlickThrowsTheContentWhichSlowsDownToRest) {
    // Up by 20 a frame: the content moves down the list at 1.2 units per ms.
    drag(100, 340, 330, 1);
    moveTo(100, 330, 100, 230, 5);
    double released = scroller->verticalScrollPosition();
    up(100, 230);
    ASSERT_EQ(scroller->endVelocities.size(), 1u);
    // 20 units in a frame of 16.67 ms. The finger moves up, the scroll position grows, and the
    // velocity has the sign of the position.
    EXPECT_NEAR(scroller->endVelocities[0], 1.2, 1e-6);
    // The release was inside the range, so the throw begins without a spring-back.
    EXPECT_EQ(scroller->springBacks, 0);

    std::vector<double> steps;
    double last = scroller->verticalScrollPosition();
    for (int i = 0; i < 20; ++i) {
        frame();
        // The distance covered in each frame. The check below wants it to shrink strictly from one
        // frame to the next.
        steps.push_back(scroller->verticalScrollPosition() - last);
        last = scroller->verticalScrollPosition();
    }
    EXPECT_GT(last, released + 100) << "it keeps going after the finger lifted";
    for (size_t i = 1; i < steps.size(); ++i)
        EXPECT_LT(steps[i], steps[i - 1]) << "it slows down every frame";
    runUntilRest();
    EXPECT_FALSE(scroller->isScrolling());
    EXPECT_LE(scroller->verticalScrollPosition(), 700);
    EXPECT_EQ(completes, 1);
}

TEST_F(ScrollContainerTest, ThrowPastTheEndOvershootsThenSpringsBack) {
    scroller->setVerticalScrollPosition(650);
    drag(100, 340, 330, 1);
    // 100 units from 650 would lead to 750, so the edge at 700 is passed with the finger still
    // down and the throw starts beyond it.
    moveTo(100, 330, 100, 230, 5);
    up(100, 230);
    double furthest = 0;
    for (int i = 0; i < 600 && scroller->isScrolling(); ++i) {
        frame();
        // The largest position is kept during the run because the final one, back at 700, would
        // not show the overshoot.
        furthest = std::max(furthest, scroller->verticalScrollPosition());
    }
    EXPECT_GT(furthest, 700);
    EXPECT_LT(furthest, 800) << "the edge stops it quickly";
    EXPECT_EQ(scroller->verticalScrollPosition(), 700);
    EXPECT_GE(scroller->springBacks, 1);
    EXPECT_EQ(completes, 1);

    // Without elastic edges the throw stops at the edge.
    scroller->setHasElasticEdges(false);
    scroller->setVerticalScrollPosition(650);
    drag(100, 340, 330, 1);
    moveTo(100, 330, 100, 230, 5);
    up(100, 230);
    for (int i = 0; i < 600 && scroller->isScrolling(); ++i) {
        frame();
        // Checked in every frame, since an overshoot that was corrected later would not show in
        // the end position.
        EXPECT_LE(scroller->verticalScrollPosition(), 700);
    }
    EXPECT_EQ(scroller->verticalScrollPosition(), 700);
}

TEST_F(ScrollContainerTest, FingerThatStoppedBeforeLiftingThrowsNothing) {
    drag(100, 340, 330, 1);
    moveTo(100, 330, 100, 230, 5);
    // The same drag as a flick, but five still frames let the measured velocity drop to zero
    // before the release.
    frames(5);
    double released = scroller->verticalScrollPosition();
    up(100, 230);
    EXPECT_NEAR(scroller->endVelocities.at(0), 0, 1e-9);
    frames(30);
    EXPECT_EQ(scroller->verticalScrollPosition(), released);
    // A drag that ends without a throw also comes to rest and dispatches its one event.
    EXPECT_EQ(completes, 1);
}

TEST_F(ScrollContainerTest, TouchCatchesAThrow) {
    drag(100, 340, 330, 1);
    moveTo(100, 330, 100, 230, 5);
    up(100, 230);
    frames(3);
    ASSERT_TRUE(scroller->isScrolling());
    // Pressing alone is enough to stop the throw, without any movement of the finger.
    down(100, 200);
    double caught = scroller->verticalScrollPosition();
    frames(10);
    EXPECT_EQ(scroller->verticalScrollPosition(), caught);
    up(100, 200);
    EXPECT_FALSE(scroller->isScrolling());
    // The drag, the throw and the catch together end in one rest, reported once.
    EXPECT_EQ(completes, 1);
}

TEST_F(ScrollContainerTest, BoundsStepOfADerivedContainerIsUsed) {
    scroller->extraBottom = 50;
    // Setting the field does not tell the container anything, so it has to be invalidated before
    // it works out its range again.
    scroller->invalidate();
    scroller->validate();
    EXPECT_EQ(scroller->maxVerticalScrollPosition(), 750);
    scroller->setVerticalScrollPosition(740);
    // Ten frames more than a spring-back lasts. At 740 one would start if the range still ended at
    // 700.
    frames(40);
    EXPECT_EQ(scroller->verticalScrollPosition(), 740) << "inside the extended bounds nothing springs back";
}

TEST_F(ScrollContainerTest, PoliciesDecideWhichAxesDrag) {
    // A short content: AUTO does not drag it, ON lets it be pulled.
    content->readjustSize(200, 100);
    scroller->invalidate();
    drag(100, 100, 200, 5);
    EXPECT_EQ(scroller->verticalScrollPosition(), 0);
    up(100, 200);

    scroller->setVerticalScrollPolicy(ScrollPolicy::ON);
    drag(100, 100, 200, 5);
    EXPECT_LT(scroller->verticalScrollPosition(), 0);
    up(100, 200);
    // Lets the pull spring back, so the next part starts from rest.
    runUntilRest();

    // Horizontal off: a wide content does not move sideways.
    content->readjustSize(1000, 1000);
    scroller->setHorizontalScrollPolicy(ScrollPolicy::OFF);
    scroller->invalidate();
    down(200, 200);
    // Purely sideways over content 800 wider than the view, so the policy is what keeps it still.
    moveTo(200, 200, 100, 200, 5);
    EXPECT_EQ(scroller->horizontalScrollPosition(), 0);
    EXPECT_FALSE(scroller->isDraggingHorizontally());
    up(100, 200);

    scroller->setIsEnabled(false);
    drag(100, 300, 200, 5);
    EXPECT_EQ(scroller->verticalScrollPosition(), 0) << "a disabled container does not scroll";
    up(100, 200);
}

TEST_F(ScrollContainerTest, ScrollToPositionAtOnceOrAnimated) {
    // NaN means that this axis is left alone. No duration is given, so the jump happens at once
    // with one SCROLL event.
    scroller->scrollToPosition(std::nan(""), 300);
    EXPECT_EQ(scroller->verticalScrollPosition(), 300);
    EXPECT_EQ(scrolls, 1);
    frames(5);
    EXPECT_EQ(completes, 0) << "a position set at once is no scroll that comes to rest";

    scroller->scrollToPosition(std::nan(""), 500, 0.5);
    frames(15);
    EXPECT_GT(scroller->verticalScrollPosition(), 300);
    EXPECT_LT(scroller->verticalScrollPosition(), 500);
    // 15 + 16 frames are just past the half second asked for.
    frames(16);
    EXPECT_EQ(scroller->verticalScrollPosition(), 500);
    EXPECT_EQ(completes, 1);

    // The setter treats NaN in the same way and keeps the position.
    scroller->setVerticalScrollPosition(std::nan(""));
    EXPECT_EQ(scroller->verticalScrollPosition(), 500);
}

TEST_F(ScrollContainerTest, ContentThatShrankSpringsBackAtRest) {
    scroller->setVerticalScrollPosition(600);
    content->readjustSize(200, 500);
    scroller->invalidate();
    // The range shrinks to 500 - 300 = 200, which leaves the position of 600 outside it. No finger
    // is involved: the spring-back starts by itself while the container is at rest, and 40 frames
    // are enough for its 30.
    frames(40);
    EXPECT_EQ(scroller->verticalScrollPosition(), 200);
    EXPECT_EQ(scroller->springBacks, 1);
}

TEST_F(ScrollContainerTest, FloatingScrollBarShowsWhileScrollingAndFadesAfter) {
    scroller->validate();
    auto bar = scroller->verticalScrollBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->visible()) << "hidden at rest";
    drag(100, 300, 200, 5);
    EXPECT_TRUE(bar->visible());
    EXPECT_EQ(bar->alpha(), 1);
    // The bar lies over the right edge inside the view instead of taking space from the content.
    EXPECT_EQ(bar->x(), 200 - bar->actualWidth());
    EXPECT_EQ(bar->actualHeight(), 300);
    // The thumb is as long as the view's share: 300 of 1000.
    EXPECT_DOUBLE_EQ(bar->thumb()->height(), 90);
    // Removes the throw, so that rest, and with it the fading, follows soon after the release.
    frames(5);
    up(100, 200);
    runUntilRest();
    // Enough frames for the fade to finish after the container has come to rest.
    frames(13);
    EXPECT_FALSE(bar->visible());

    int made = 0;
    scroller->setVerticalScrollBarFactory([&](Direction d) {
        ++made;
        return ScrollContainer::defaultScrollBarFactory(d);
    });
    scroller->validate();
    // The old bar is replaced at validation, and one call is enough because the factory serves the
    // vertical axis alone.
    EXPECT_EQ(made, 1);
    EXPECT_NE(scroller->verticalScrollBar(), bar);

    scroller->setScrollBarDisplayMode(ScrollBarDisplayMode::NONE);
    drag(100, 300, 200, 5);
    // With the mode NONE no bar exists at all, not merely a hidden one.
    EXPECT_EQ(scroller->verticalScrollBar(), nullptr);
    up(100, 200);
}

TEST_F(ScrollContainerTest, ListenerMayDisposeTheContainerMidScroll) {
    // The container is disposed from inside its own event during the first drag step. The
    // remaining moves and the release then have to pass over it without starting a scroll again.
    // The fixture's reference keeps the object in memory, so its state can still be asked for.
    listeners.push_back(scroller->addEventListener(ControlEvents::SCROLL,
                                                   [this](Event&) { scroller->removeFromParent(true); }));
    drag(100, 300, 200, 5);
    up(100, 200);
    frames(5);
    EXPECT_TRUE(scroller->isDisposed());
    EXPECT_FALSE(scroller->isScrolling());
}

TEST_F(ScrollContainerTest, ListenerMayDropTheLastReferenceMidThrow) {
    drag(100, 340, 330, 1);
    moveTo(100, 330, 100, 230, 5);
    up(100, 230);
    std::weak_ptr<HookedContainer> weak = scroller;
    listeners.push_back(scroller->addEventListener(ControlEvents::SCROLL, [this](Event&) {
        // The fixture's pointer is empty once the listener has run, so a further event would have
        // nothing to remove.
        if (!scroller) return;
        scroller->removeFromParent(true);
        // After the stage has let go of the container, this drops the fixture's reference while
        // advanceTime() is still running. That call has to keep the object alive until it returns.
        scroller.reset();
    }));
    scroller->advanceTime(FRAME);
    // Nothing may hold on to the container afterwards either, be it an animation or the touch
    // handling.
    EXPECT_TRUE(weak.expired());
}

// --- what lies under the finger ---------------------------------------------------

// The content carries a button, a check box and a row with a tap recogniser
// along under the finger, so a drag that began on one of them also ends on
// it: it must scroll and never press. A tap, or a wobble within the slop,
// still presses.
TEST_F(ScrollContainerTest, ADragThatBeganOnAButtonOrARowScrollsWithoutPressingIt) {
    std::vector<std::string> fired;
    auto button = std::make_shared<PackButton>(std::make_shared<Quad>(50, 60, 0xff0000));
    auto check = std::make_shared<Check>();
    check->setDefaultSkin(std::make_shared<Quad>(50, 60, 0x00ff00));
    auto row = std::make_shared<Sprite>();
    row->addChild(std::make_shared<Quad>(50, 60, 0x0000ff));
    // The row is a plain sprite, so its press comes from the recogniser instead of an event.
    TapGesture rowTap(row, [&](const Touch&) { fired.push_back("row"); });
    listeners.push_back(
        button->addEventListener(PackButton::TRIGGERED, [&](Event&) { fired.push_back("button"); }));
    listeners.push_back(
        check->addEventListener(ControlEvents::TRIGGERED, [&](Event&) { fired.push_back("check"); }));
    // In the content at x 10, 75 and 140, y 50: on the stage 60, 125 and 190 wide 50, from y 100 to 160.
    std::vector<std::pair<DisplayObjectPtr, double>> pressables = {{button, 85}, {check, 150}, {row, 215}};
    for (size_t i = 0; i < pressables.size(); ++i) {
        pressables[i].first->setX(10 + 65 * double(i));
        pressables[i].first->setY(50);
        scroller->addChild(pressables[i].first);
    }

    struct Case {
        const char* name;
        std::vector<double> path;  // the finger's y: down, each move a frame, up at the last
        bool presses;
    };
    // The wobble strays 4 units at most, below the drag distance of 10. The drag up and back ends
    // where it began, so comparing the start with the end would take it for a tap: having been a
    // drag must be remembered until the release. The last tap shows that this memory does not
    // carry over to the next touch.
    for (const Case& c :
         {Case{"a tap", {130}, true}, Case{"a wobble within the slop", {130, 132, 134, 131}, true},
          Case{"a short drag", {130, 126, 122, 118, 114, 110}, false},
          Case{"a drag up and back", {130, 115, 100, 115, 130}, false},
          Case{"a tap once a drag is over", {130}, true}}) {
        for (const auto& [pressable, x] : pressables) {
            fired.clear();
            down(x, c.path.front());
            for (size_t step = 1; step < c.path.size(); ++step)
                moveTo(x, c.path[step - 1], x, c.path[step], 1);
            up(x, c.path.back());
            std::vector<std::string> expected;
            // Exactly one entry is expected for a press, so a second trigger from the same tap
            // would fail as well.
            if (c.presses)
                expected.push_back(pressable == button ? "button" : pressable == check ? "check" : "row");
            EXPECT_EQ(fired, expected) << c.name << " at x " << x;
            runUntilRest();
            // Back to the top, because the finger's y of 130 fits the objects only when the
            // content is not scrolled.
            scroller->scrollToPosition(NAN, 0);
        }
    }
}

// --- pages ------------------------------------------------------------------------

class PagedScrollContainerTest : public ScrollContainerTest {
protected:
    void SetUp() override {
        // The base set-up creates the content and puts the container on the stage, so it has to
        // run before the content is resized.
        ScrollContainerTest::SetUp();
        // Three pages of 200 side by side.
        content->readjustSize(600, 300);
        scroller->setSnapToPages(true);
        scroller->validate();
    }
    // The hold frames decide what the release means: with none the speed of the last moves counts,
    // with six it has dropped and only the position does.
    void swipe(double fromX, double toX, int steps, int holdFrames = 0) {
        down(fromX, 200);
        moveTo(fromX, 200, toX, 200, steps);
        frames(holdFrames);
        up(toX, 200);
        runUntilRest();
    }
};

TEST_F(PagedScrollContainerTest, ReleasedDragSettlesOnAPage) {
    EXPECT_EQ(scroller->horizontalPageCount(), 3);
    EXPECT_EQ(scroller->verticalPageCount(), 1);
    struct Case {
        double fromX, toX;
        int steps, hold;
        int page;
    };
    // From page 0; a slow drag goes to the nearest page, a fast one to the next.
    const Case cases[] = {
        {200, 130, 10, 6, 0},  // 70 of 200 then held: back to page 0
        {200, 80, 10, 6, 1},   // 120 then held: nearest is page 1
        {200, 170, 1, 0, 1},   // a quick 30 flick turns the page
        {200, 90, 1, 0, 1},
    };
    // The drag starts at the first move of 10 or more. For 200 to 80 in steps of 12 that is at
    // 188, so the content goes 108, just over half a page. The flick of 30 is one step, which
    // merely starts the drag: the content has hardly moved and the page turns through speed alone.
    for (const Case& c : cases) {
        scroller->scrollToPageIndex(0, 0);
        swipe(c.fromX, c.toX, c.steps, c.hold);
        EXPECT_EQ(scroller->horizontalPageIndex(), c.page) << c.fromX << "->" << c.toX;
        EXPECT_EQ(scroller->horizontalScrollPosition(), c.page * 200.0);
    }
}

TEST_F(PagedScrollContainerTest, SlowThrowsBelowTheMinimumVelocityDoNotTurn) {
    // 30 units over 10 frames is 0.18 units per ms: 1.1 inches per second.
    scroller->setMinimumPageThrowVelocity(2);
    swipe(200, 170, 10);
    EXPECT_EQ(scroller->horizontalPageIndex(), 0);
    // The same swipe as before. Its speed of about 1.1 lies between the two limits, so the limit
    // alone decides whether the page turns.
    scroller->setMinimumPageThrowVelocity(0.4);
    swipe(200, 170, 10);
    EXPECT_EQ(scroller->horizontalPageIndex(), 1);
}

TEST_F(PagedScrollContainerTest, PullPastTheLastPageSpringsBackToIt) {
    // Page 2 starts at 400, which is also the end of the range.
    scroller->scrollToPageIndex(2, 0);
    swipe(200, 50, 5);
    EXPECT_EQ(scroller->horizontalScrollPosition(), 400);
    EXPECT_EQ(scroller->horizontalPageIndex(), 2);
}

TEST_F(PagedScrollContainerTest, ScrollToPageIndexClampsAndAnimates) {
    // An index past the last page is brought to page 2 and a negative one to page 0. Without a
    // duration the container is there at once.
    scroller->scrollToPageIndex(7, 0);
    EXPECT_EQ(scroller->horizontalScrollPosition(), 400);
    scroller->scrollToPageIndex(-3, 0);
    EXPECT_EQ(scroller->horizontalScrollPosition(), 0);
    scroller->scrollToPageIndex(1, 0, scroller->pageThrowDuration());
    EXPECT_EQ(scroller->horizontalScrollPosition(), 0);
    frames(31);
    EXPECT_EQ(scroller->horizontalScrollPosition(), 200);
    // The two jumps do not count as scrolls that come to rest; the animated turn does.
    EXPECT_EQ(completes, 1);
}

TEST_F(PagedScrollContainerTest, PageTurnAskedForDuringADragWaitsForTheRelease) {
    down(200, 200);
    moveTo(200, 200, 180, 200, 2);
    // A listener of the scroll asks for a page turn while the finger is down.
    scroller->scrollToPageIndex(2, 0, 0.5);
    moveTo(180, 200, 160, 200, 4);
    // The drag started at 190, where the finger passed the drag distance.
    EXPECT_DOUBLE_EQ(scroller->horizontalScrollPosition(), 30) << "the content stays under the finger";
    // Lets the speed drop, so the release is decided by the position: 30 of 200 is nearest to page
    // 0.
    frames(6);
    up(160, 200);
    runUntilRest();
    EXPECT_EQ(scroller->horizontalPageIndex(), 0) << "the slow release settles on the nearest page";
}
