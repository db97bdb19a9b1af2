/*
 * Drives a TouchProcessor on a small stage with scripted touches, mouse moves and key events, and
 * compares what display objects hear with exact expected lines. Input is only queued by enqueue
 * and the mouse calls; advanceTime then finds the target of a new touch and sends events that
 * bubble from it to the stage. In the fixture, watch turns each event into one log line, step runs
 * a frame, and takeLog hands over the lines and empties the log. The last two tests need no
 * fixture: they check how a TouchEvent selects touches and how SDL keys are mapped.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "runtime/app/Log.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/input/KeyCodes.h"
#include "runtime/input/TouchEvent.h"
#include "runtime/input/TouchProcessor.h"

namespace {

using rt::DisplayObject;
using rt::Event;
using rt::KeyboardEvent;
using rt::Quad;
using rt::Sprite;
using rt::Stage;
using rt::Touch;
using rt::TouchEvent;
using rt::TouchPhase;
using rt::TouchProcessor;

// Seconds per step. The time limits in the tests are counted in these, so 30 steps make half a
// second.
constexpr double frame = 1.0 / 60;

// Member order matters here: touches is built from stage, so stage comes first. Destruction runs
// the other way, so listeners goes before the log that its callbacks write to.
class TouchProcessorTest : public ::testing::Test {
protected:
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(400, 300);
    TouchProcessor touches{stage};
    std::vector<std::string> log;
    std::vector<rt::ScopedListener> listeners;

    // The position is in the parent's coordinates and the quad is a square. With the default size,
    // x = 200 covers 200 to 300, which is the arithmetic behind the touch points in the tests.
    // Children added later lie above earlier ones.
    std::shared_ptr<Quad> addQuad(rt::DisplayObjectContainer& parent, const std::string& name, double x,
                                  double y, double size = 100) {
        auto q = std::make_shared<Quad>(size, size);
        q->setName(name);
        q->setX(x);
        q->setY(y);
        return parent.addChild(q);
    }
    // Logs, per event a node receives, "node:" and the phases of the touches on it by id.
    void watch(DisplayObject& node) {
        // The callback holds the node by reference, so the node has to outlive its entry in
        // listeners. A test that drops a node early clears the list first.
        listeners.push_back(node.addEventListener(TouchEvent::TOUCH, [this, &node](Event& e) {
            auto& te = static_cast<TouchEvent&>(e);
            // Touches on descendants count as well, so a container can log "group:1began 2began".
            // An event that carries no touch for this node still gives a line, just the name and
            // the colon.
            std::string line = node.name() + ":";
            for (const Touch* t : te.getTouches(&node))
                line += std::to_string(t->id()) + std::string(rt::touchPhaseName(t->phase())) + " ";
            // Only the blank after the last touch is cut. A line without touches ends in the colon
            // and stays as it is, for example "a:".
            if (!line.empty() && line.back() == ' ') line.pop_back();
            log.push_back(line);
        }));
    }
    void step() { touches.advanceTime(frame); }
    // Leaves an empty log behind, so each expectation sees only the lines written since the
    // previous call.
    std::vector<std::string> takeLog() { return std::exchange(log, {}); }
};

// The target is chosen once, at the began phase, and kept until the touch ends. The button covers
// 10 to 110 both ways, so 50,50 hits it; 250,50 lies on "other", which must log nothing at all.
TEST_F(TouchProcessorTest, TouchIsCapturedByItsBeganTargetAndBubbles) {
    auto panel = stage->addChild(std::make_shared<Sprite>());
    panel->setName("panel");
    auto button = addQuad(*panel, "button", 10, 10);
    auto other = addQuad(*stage, "other", 200, 10);
    stage->setName("stage");
    watch(*button);
    watch(*panel);
    watch(*other);
    watch(*stage);

    touches.enqueue(3, TouchPhase::BEGAN, 50, 50);
    step();
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"button:3began", "panel:3began", "stage:3began"}));
    // Moving over another object keeps the touch on the button.
    touches.enqueue(3, TouchPhase::MOVED, 250, 50);
    step();
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"button:3moved", "panel:3moved", "stage:3moved"}));
    touches.enqueue(3, TouchPhase::ENDED, 250, 50);
    step();
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"button:3ended", "panel:3ended", "stage:3ended"}));
    // An ended touch is still delivered in its last round and is dropped from the current ones
    // afterwards.
    EXPECT_EQ(touches.numCurrentTouches(), 0u);
    // Nothing new: no events.
    step();
    EXPECT_TRUE(takeLog().empty());
}

// Locations go through the inverse of the target's transform. The quad starts at 100,100 and is
// stretched twofold in x, so the global point 140,115 becomes (140 - 100) / 2 = 20 and 115 - 100 =
// 15 in its own space.
TEST_F(TouchProcessorTest, PositionsMovementAndLocationsInAnySpace) {
    auto q = addQuad(*stage, "q", 100, 100);
    q->setScaleX(2);
    std::vector<rt::Point> seen;
    q->addEventListener(TouchEvent::TOUCH, [&](Event& e) {
        // The phase filter gives null for the began event, so only the move adds entries, and
        // there are three of them rather than six.
        const Touch* t = static_cast<TouchEvent&>(e).getTouch(q.get(), TouchPhase::MOVED);
        if (!t) return;
        seen.push_back(t->getLocation(q.get()));
        seen.push_back(t->getMovement(q.get()));
        seen.push_back({t->previousGlobalX(), t->previousGlobalY()});
    });
    touches.enqueue(0, TouchPhase::BEGAN, 120, 110);
    step();
    touches.enqueue(0, TouchPhase::MOVED, 140, 115);
    step();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], (rt::Point{20, 15}));
    // Movement is scaled like a location but not shifted: 20 global units in x become 10, while
    // the 5 in y stay 5.
    EXPECT_EQ(seen[1], (rt::Point{10, 5}));
    // The previous position is in stage coordinates, untouched by the quad's scale.
    EXPECT_EQ(seen[2], (rt::Point{120, 110}));
}

// A round sends the event along the ancestor chain of every touch that changed, but a node on two
// chains hears it once. The group is therefore logged between left and right, on the chain that
// reaches it first.
TEST_F(TouchProcessorTest, UnchangedTouchesAreStationaryAndEachObjectHearsOncePerRound) {
    auto group = stage->addChild(std::make_shared<Sprite>());
    group->setName("group");
    auto left = addQuad(*group, "left", 0, 0);
    auto right = addQuad(*group, "right", 200, 0);
    watch(*left);
    watch(*right);
    watch(*group);

    touches.enqueue(1, TouchPhase::BEGAN, 10, 10);
    touches.enqueue(2, TouchPhase::BEGAN, 210, 10);
    step();
    // Both touches in one round: the group hears one event holding both.
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"left:1began", "group:1began 2began", "right:2began"}));

    touches.enqueue(2, TouchPhase::MOVED, 220, 10);
    step();
    // Touch 1 did not change, so left hears nothing. The group still finds it in the event, marked
    // stationary, because touch 2 made the event go out.
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"right:2moved", "group:1stationary 2moved"}));
}

// Several changes of one id cannot share a round, as a touch has one phase per event. One step
// therefore runs three rounds here and no phase is lost, however fast the finger was.
TEST_F(TouchProcessorTest, ChangesOfOneTouchInOneFrameComeInSeparateRounds) {
    auto q = addQuad(*stage, "q", 0, 0);
    watch(*q);
    touches.enqueue(0, TouchPhase::BEGAN, 10, 10);
    touches.enqueue(0, TouchPhase::MOVED, 20, 10);
    touches.enqueue(0, TouchPhase::ENDED, 20, 10);
    step();
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"q:0began", "q:0moved", "q:0ended"}));
}

// The mouse acts as touch 0. Without a button it hovers and its target is looked up again on each
// move; between press and release the target stays fixed as for a finger.
TEST_F(TouchProcessorTest, MouseHoversWithoutAButtonAndTellsTheObjectItLeft) {
    auto a = addQuad(*stage, "a", 0, 0);
    auto b = addQuad(*stage, "b", 200, 0);
    watch(*a);
    watch(*b);
    touches.mouseMove(10, 10);
    step();
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"a:0hover"}));
    touches.mouseMove(210, 10);
    step();
    // "a" hears that no touch hovers it any more.
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"a:", "b:0hover"}));
    touches.mouseDown(210, 10);
    touches.mouseMove(20, 10);  // dragging keeps the press on b
    touches.mouseUp(20, 10);
    step();
    // Both 20,10 positions lie over "a", yet "a" logs nothing, since the press belongs to "b"
    // until its end.
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"b:0began", "b:0moved", "b:0ended"}));
    // A release without a press is only a hover.
    touches.mouseUp(30, 10);
    step();
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"a:0hover"}));
}

// The button hears the end of its touch wherever that happens, so a listener that acts on every
// ended phase would fire too often. isTapOn adds the question whether the end point still hits the
// object.
TEST_F(TouchProcessorTest, TapsEndOnTheObjectTheyBeganOn) {
    auto button = addQuad(*stage, "button", 0, 0);
    auto cover = addQuad(*stage, "cover", 50, 0);  // overlaps the button's right half
    std::vector<std::string> taps;
    button->addEventListener(TouchEvent::TOUCH, [&](Event& e) {
        const Touch* t = static_cast<TouchEvent&>(e).getTouch(button.get(), TouchPhase::ENDED);
        if (t) taps.push_back(t->isTapOn(button.get()) ? "tap" : "no tap");
    });
    struct Case {
        const char* name;
        double endX, endY;
        const char* expected;
    };
    // The button covers 0 to 100 both ways and the cover starts at x = 50. So 40,40 hits the
    // button, 20,150 is below it, and 60,50 is inside its bounds but belongs to the cover on top.
    for (const Case& c : {Case{"ends on it", 40, 40, "tap"}, Case{"ends beside it", 20, 150, "no tap"},
                          Case{"ends on an object above it", 60, 50, "no tap"}}) {
        SCOPED_TRACE(c.name);
        taps.clear();
        // The same id serves all three cases, which works because each case ends its touch before
        // the next begins.
        touches.enqueue(5, TouchPhase::BEGAN, 20, 20);
        touches.enqueue(5, TouchPhase::MOVED, c.endX, c.endY);
        touches.enqueue(5, TouchPhase::ENDED, c.endX, c.endY);
        step();
        EXPECT_EQ(taps, (std::vector<std::string>{c.expected}));
    }
    // A tap on a child counts as a tap on its container.
    auto holder = stage->addChild(std::make_shared<Sprite>());
    auto icon = addQuad(*holder, "icon", 300, 200, 50);
    bool tapOnHolder = false;
    holder->addEventListener(TouchEvent::TOUCH, [&](Event& e) {
        const Touch* t = static_cast<TouchEvent&>(e).getTouch(holder.get(), TouchPhase::ENDED);
        // The target stays the icon even though the listener sits on the holder, so a container
        // can tell which child was tapped.
        if (t) tapOnHolder = t->isTapOn(holder.get()) && t->target() == icon.get();
    });
    touches.enqueue(6, TouchPhase::BEGAN, 310, 210);
    touches.enqueue(6, TouchPhase::ENDED, 312, 212);
    step();
    EXPECT_TRUE(tapOnHolder);
}

// A tap raises the count only if it is close to the one before in both time and place; otherwise
// counting starts again at 1.
TEST_F(TouchProcessorTest, TapCountCountsQuickNearbyTaps) {
    auto q = addQuad(*stage, "q", 0, 0);
    std::vector<int> counts;
    q->addEventListener(TouchEvent::TOUCH, [&](Event& e) {
        // The count is already settled when the touch begins, so it can be read before the finger
        // lifts.
        if (const Touch* t = static_cast<TouchEvent&>(e).getTouch(q.get(), TouchPhase::BEGAN))
            counts.push_back(t->tapCount());
    });
    auto tap = [&](double x, double y) {
        touches.enqueue(0, TouchPhase::BEGAN, x, y);
        touches.enqueue(0, TouchPhase::ENDED, x, y);
        step();
    };
    tap(10, 10);
    // About 7 units from the first tap and one frame later, so the count becomes 2. The next tap
    // is about 64 units away and starts again at 1.
    tap(15, 15);                          // near and quick: a double tap
    tap(60, 60);                          // too far away
    for (int i = 0; i < 30; ++i) step();  // half a second: too late for a second tap
    // Same place as the tap before, so only the pause can be what resets the count.
    tap(60, 60);
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 1, 1}));
}

// All the quads start at 0,0 and the clipped sprite is on top. An object that is passed over does
// not block the ones beneath it; the search goes on downwards.
TEST_F(TouchProcessorTest, HitTestingSkipsHiddenUntouchableAndClippedObjects) {
    auto below = addQuad(*stage, "below", 0, 0);
    auto hidden = addQuad(*stage, "hidden", 0, 0);
    hidden->setVisible(false);
    auto untouchable = addQuad(*stage, "untouchable", 0, 0);
    untouchable->setTouchable(false);
    auto clipped = stage->addChild(std::make_shared<Sprite>());
    clipped->setClipRect(rt::Rectangle{0, 0, 20, 20});
    auto inClip = addQuad(*clipped, "inClip", 0, 0);
    for (auto* n :
         {static_cast<DisplayObject*>(below.get()), static_cast<DisplayObject*>(hidden.get()),
          static_cast<DisplayObject*>(untouchable.get()), static_cast<DisplayObject*>(inClip.get())})
        watch(*n);
    touches.enqueue(0, TouchPhase::BEGAN, 10, 10);
    touches.enqueue(1, TouchPhase::BEGAN, 50, 50);
    step();
    // The point 10,10 is inside the 20 by 20 clip and hits inClip. The point 50,50 is inside the
    // inClip quad but outside the clip, so it falls past the untouchable and the hidden quad to
    // "below".
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"inClip:0began", "below:1began"}));
}

// Covers three changes made while a touch is under way: the target's container is removed, the
// target gets a new parent, and the target disappears between two events.
TEST_F(TouchProcessorTest, ListenersMayChangeTheTreeDuringATouch) {
    auto panel = stage->addChild(std::make_shared<Sprite>());
    auto close = addQuad(*panel, "close", 0, 0);
    auto sibling = addQuad(*stage, "sibling", 0, 0);  // drawn above: hit first
    // Being untouchable, the upper quad lets the touch through to the close button.
    sibling->setTouchable(false);
    int closeEvents = 0;
    close->addEventListener(TouchEvent::TOUCH, [&](Event& e) {
        ++closeEvents;
        if (static_cast<TouchEvent&>(e).getTouch(close.get(), TouchPhase::ENDED)) {
            // Both removals happen while the ended event is still being sent, so the sender must
            // not depend on the live child lists or parent links.
            sibling->removeFromParent(true);
            panel->removeFromParent(true);  // the panel closes itself from its own button
        }
    });
    int stageEvents = 0;
    stage->addEventListener(TouchEvent::TOUCH, [&](Event&) { ++stageEvents; });
    touches.enqueue(0, TouchPhase::BEGAN, 10, 10);
    touches.enqueue(0, TouchPhase::ENDED, 10, 10);
    step();
    EXPECT_EQ(closeEvents, 2);
    EXPECT_TRUE(panel->isDisposed());
    // The ended event went up the chain as it was when it was sent.
    EXPECT_EQ(stageEvents, 2);

    // A target moved to another container on "began" keeps its touch; the
    // events then bubble through its new ancestors.
    auto from = stage->addChild(std::make_shared<Sprite>());
    auto to = stage->addChild(std::make_shared<Sprite>());
    from->setName("from");
    to->setName("to");
    auto dragged = addQuad(*from, "dragged", 0, 0);
    watch(*from);
    watch(*to);
    watch(*dragged);
    dragged->addEventListener(TouchEvent::TOUCH, [&](Event& e) {
        // This runs after the watch callback of the same node and moves it in the middle of the
        // began event. That event still reaches "from", since its path was fixed beforehand; the
        // moved event, in the next round of the same step, takes a fresh path through "to".
        if (static_cast<TouchEvent&>(e).getTouch(dragged.get(), TouchPhase::BEGAN)) to->addChild(dragged);
    });
    touches.enqueue(8, TouchPhase::BEGAN, 10, 10);
    touches.enqueue(8, TouchPhase::MOVED, 300, 10);
    step();
    EXPECT_EQ(takeLog(),
              (std::vector<std::string>{"dragged:8began", "from:8began", "dragged:8moved", "to:8moved"}));
    touches.enqueue(8, TouchPhase::ENDED, 300, 10);
    step();
    // Throws away the lines of the ended event, so that the last part starts with an empty log.
    takeLog();
    listeners.clear();

    // A target that is gone by the time its touch moves gets nothing, and nothing breaks.
    auto temp = addQuad(*stage, "temp", 0, 0);
    // Added last, temp lies above the dragged quad at the same place and so takes the touch at
    // 10,10.
    watch(*temp);
    touches.enqueue(7, TouchPhase::BEGAN, 10, 10);
    step();
    temp->removeFromParent(true);
    // The callback refers to the node, so it goes before the test gives up its own pointer to the
    // node.
    listeners.clear();
    temp.reset();
    touches.enqueue(7, TouchPhase::MOVED, 12, 10);
    touches.enqueue(7, TouchPhase::ENDED, 12, 10);
    step();
    // The one line dates from the step before the removal. The touch is still ended and forgotten
    // although nobody hears it.
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"temp:7began"}));
    EXPECT_EQ(touches.numCurrentTouches(), 0u);
}

// The stage's centre is 200,150, so a press at 100,100 puts the second finger at 300,200. The quad
// is large enough to cover the whole stage, which makes both fingers hit it.
TEST_F(TouchProcessorTest, CtrlSimulatesASecondFingerMirroredAroundTheCentre) {
    auto q = addQuad(*stage, "q", 0, 0, 400);
    std::vector<std::string> seen;
    q->addEventListener(TouchEvent::TOUCH, [&](Event& e) {
        auto& te = static_cast<TouchEvent&>(e);
        // The first number counts the touches in the whole event, the rest of the line those on
        // the quad. Here both agree.
        std::string line = std::to_string(te.numTouches()) + (te.ctrlKey() ? " ctrl" : "");
        for (const Touch* t : te.getTouches(q.get()))
            line += " " + std::to_string(t->id()) + std::string(rt::touchPhaseName(t->phase())) + "(" +
                    std::to_string(int(t->globalX())) + "," + std::to_string(int(t->globalY())) + ")";
        seen.push_back(line);
    });
    KeyboardEvent ctrlDown(KeyboardEvent::KEY_DOWN, rt::KeyCodes::CONTROL, 0, true);
    // The key goes to the stage and not to the processor, so this also covers the processor
    // picking up modifiers from the stage's key events.
    stage->dispatchKeyboardEvent(ctrlDown);
    touches.mouseDown(100, 100);
    step();
    touches.mouseMove(120, 100);
    step();
    // With Shift as well, both fingers move the same way.
    KeyboardEvent shiftDown(KeyboardEvent::KEY_DOWN, rt::KeyCodes::SHIFT, 0, true, false, true);
    stage->dispatchKeyboardEvent(shiftDown);
    touches.mouseMove(130, 110);
    // Shift keeps the offset between the fingers: the mouse moves by 10,10, so the second finger
    // goes from 280,200 to 290,210 instead of being mirrored.
    step();
    KeyboardEvent ctrlUp(KeyboardEvent::KEY_UP, rt::KeyCodes::CONTROL);
    stage->dispatchKeyboardEvent(ctrlUp);
    // No pointer input was queued, but letting go of Ctrl alone ends the simulated finger, and the
    // mouse's own touch is reported as stationary.
    step();
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "2 ctrl 0began(100,100) 1began(300,200)",
                        "2 ctrl 0moved(120,100) 1moved(280,200)",
                        "2 ctrl 0moved(130,110) 1moved(290,210)",
                        "2 0stationary(130,110) 1ended(290,210)",
                    }));
    // The mouse button was never released, so touch 0 is still there.
    EXPECT_EQ(touches.numCurrentTouches(), 1u);
}

// Two kinds of bad input are told apart: values that make no sense are logged as errors and not
// queued, while well-formed input that fits no touch is accepted and passes without an event.
TEST_F(TouchProcessorTest, BadRawInputIsRefusedOrHarmless) {
    auto q = addQuad(*stage, "q", 0, 0);
    watch(*q);
    rt::LogCapture capture;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    touches.enqueue(0, TouchPhase::BEGAN, nan, 10);
    touches.enqueue(0, TouchPhase::BEGAN, 10, std::numeric_limits<double>::infinity());
    touches.enqueue(-4, TouchPhase::BEGAN, 10, 10);
    // One line each for the NaN, the infinity and the negative id.
    EXPECT_EQ(capture.count("[ERROR] "), 3u);
    EXPECT_EQ(touches.numQueued(), 0u);
    // A move or an end without a beginning (a finger down before the window had focus).
    touches.enqueue(9, TouchPhase::MOVED, 10, 10);
    touches.enqueue(9, TouchPhase::ENDED, 10, 10);
    // Outside the stage nothing is hit.
    touches.enqueue(10, TouchPhase::BEGAN, -50, 10);
    // A time that is not a number must neither break the queue's processing nor produce events.
    touches.advanceTime(nan);
    EXPECT_TRUE(takeLog().empty());
    touches.enqueue(10, TouchPhase::ENDED, -50, 10);
    step();
    // The touch outside the stage has no target, yet its end has to clear it away like any other.
    EXPECT_EQ(touches.numCurrentTouches(), 0u);
}

// The second frame holds three touches: 1 stationary and 2 newly begun on "a", and 3 newly begun
// on "b". The stage hears them all in one event.
TEST(TouchEvent, SelectsTouchesByTargetPhaseAndId) {
    auto stage = std::make_shared<Stage>(100, 100);
    auto a = stage->addChild(std::make_shared<Quad>(50, 50));
    auto b = stage->addChild(std::make_shared<Quad>(50, 50));
    b->setX(50);
    TouchProcessor touches(stage);
    int checked = 0;
    stage->addEventListener(TouchEvent::TOUCH, [&](Event& e) {
        auto& te = static_cast<TouchEvent&>(e);
        // Skips the first frame, which has a single touch. The counter proves at the end that the
        // expectations ran, and ran once.
        if (te.numTouches() != 3) return;
        ++checked;
        EXPECT_EQ(te.getTouches(nullptr).size(), 3u);
        EXPECT_EQ(te.getTouches(a.get()).size(), 2u);
        // Touch 1 began a frame earlier and is stationary by now, so only touch 2 matches.
        EXPECT_EQ(te.getTouches(a.get(), TouchPhase::BEGAN).size(), 1u);
        EXPECT_EQ(te.getTouch(a.get(), std::nullopt, 2)->id(), 2);
        EXPECT_EQ(te.getTouch(b.get(), TouchPhase::ENDED), nullptr);
        EXPECT_TRUE(te.interactsWith(b.get()));
        EXPECT_TRUE(te.interactsWith(stage.get()));
        EXPECT_TRUE(te.shiftKey());
    });
    // Sets Shift on and Ctrl off directly, without key events; the event reports it through
    // shiftKey.
    touches.setModifiers(true, false);
    touches.enqueue(1, TouchPhase::BEGAN, 10, 10);
    touches.advanceTime(frame);
    touches.enqueue(2, TouchPhase::BEGAN, 20, 10);
    touches.enqueue(3, TouchPhase::BEGAN, 60, 10);
    touches.advanceTime(frame);
    EXPECT_EQ(checked, 1);
}

// SDL gives letters as lower-case characters, and they map to the code of the capital: 'q' is 113
// and becomes 81. Digits keep their value. Keys without a character carry bit 30 plus a scancode,
// and an unknown key gives 0.
TEST(KeyCodes, SdlKeysMapToTheGamesCodes) {
    EXPECT_EQ(rt::keyCodeFromSdl('q'), 81u);
    EXPECT_EQ(rt::keyCodeFromSdl('a'), 65u);
    EXPECT_EQ(rt::keyCodeFromSdl('7'), 55u);
    EXPECT_EQ(rt::keyCodeFromSdl(27), rt::KeyCodes::ESCAPE);
    EXPECT_EQ(rt::keyCodeFromSdl(0x40000000 | 270), rt::KeyCodes::BACK);  // SDLK_AC_BACK
    EXPECT_EQ(rt::keyCodeFromSdl(0x400000E0), rt::KeyCodes::CONTROL);     // SDLK_LCTRL
    EXPECT_EQ(rt::keyCodeFromSdl(-5), 0u);
}

}  // namespace
