/*
 * Drives a stage by hand and checks what it does for its display tree: enter-frame and key
 * broadcasts, hit tests, overlay drawing, redraw requests and deferred disposal. Tests hang
 * objects on the fixture's stage, attach listeners that write to locals, trigger one operation and
 * compare the result. Nothing runs by itself here: a frame happens when a test calls advanceTime,
 * and queued disposals when it calls flushDeferred. The listeners capture locals by reference, so
 * no event may reach them once the test body has returned.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/DisplayEvents.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "support/DisplayTestSupport.h"

namespace {

using rt::EnterFrameEvent;
using rt::Event;
using rt::KeyboardEvent;
using rt::Quad;
using rt::Sprite;
using rt::Stage;

class StageTest : public ::testing::Test {
protected:
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(1136, 640, 0x102030);

    // The quad keeps its default position, so it covers 0 to 10 both ways in its parent, and
    // several quads in one parent lie on top of each other.
    std::shared_ptr<Quad> addQuad(rt::DisplayObjectContainer& parent, const std::string& name) {
        auto q = std::make_shared<Quad>(10, 10);
        q->setName(name);
        return parent.addChild(q);
    }
    // Logs each enter-frame a node receives, with its passed time.
    void logFrames(rt::DisplayObject& node, std::vector<std::string>& log) {
        // Holds both references for as long as the listener lives. The name is read when the event
        // arrives, so a node may be renamed after this call.
        node.addEventListener(EnterFrameEvent::ENTER_FRAME, [&log, &node](Event& e) {
            auto& frame = static_cast<EnterFrameEvent&>(e);
            // The cast cuts off the fraction: 0.016 seconds becomes "@16". Use whole milliseconds
            // in tests that compare the log.
            log.push_back(node.name() + "@" + std::to_string(static_cast<int>(frame.passedTime() * 1000)));
        });
    }
};

TEST_F(StageTest, EnterFrameReachesEveryListeningNodeWithThePassedTime) {
    auto group = stage->addChild(std::make_shared<Sprite>());
    group->setName("group");
    auto a = addQuad(*group, "a");
    addQuad(*group, "silent");
    std::vector<std::string> log;
    logFrames(*stage, log);
    logFrames(*group, log);
    logFrames(*a, log);
    double data = 0;
    // The event carries the passed time a second time as its data, a double behind a pointer.
    a->addEventListener(EnterFrameEvent::ENTER_FRAME, [&](Event& e) { data = *e.dataAs<double>(); });

    stage->setName("stage");
    stage->advanceTime(0.016);
    // Parents come before their children. The quad without a listener leaves no entry and does not
    // stop the walk.
    EXPECT_EQ(log, (std::vector<std::string>{"stage@16", "group@16", "a@16"}));
    EXPECT_DOUBLE_EQ(data, 0.016);

    // Nodes off the stage hear nothing.
    log.clear();
    // Takes "a" off the stage too, although it keeps its parent and its listener.
    group->removeFromParent();
    stage->advanceTime(0.02);
    EXPECT_EQ(log, (std::vector<std::string>{"stage@20"}));
}

TEST_F(StageTest, EnterFrameListenersMayChangeTheTree) {
    auto first = addQuad(*stage, "first");
    auto second = addQuad(*stage, "second");
    auto third = addQuad(*stage, "third");
    auto moved = addQuad(*stage, "moved");
    auto late = std::make_shared<Quad>(1, 1);
    late->setName("late");
    std::vector<std::string> log;
    logFrames(*second, log);
    logFrames(*third, log);
    logFrames(*moved, log);
    logFrames(*late, log);
    auto holder = std::make_shared<Sprite>();  // off the stage

    // Runs in the middle of the broadcast, ahead of the siblings it removes. Walking the live
    // child list by index would skip "third" once "first" and "second" drop out before it.
    first->addEventListener(EnterFrameEvent::ENTER_FRAME, [&](Event&) {
        second->removeFromParent(true);  // disposed: removed and its listeners gone
        holder->addChild(moved);         // taken off the stage
        stage->addChild(late);           // joins during the broadcast
        first->removeFromParent();       // removes itself
    });
    stage->advanceTime(0.01);
    // "second" and "moved" were on the stage when the broadcast began but left before their turn,
    // so they hear nothing. "late" joined too late for this frame.
    EXPECT_EQ(log, (std::vector<std::string>{"third@10"}));
    log.clear();
    stage->advanceTime(0.01);
    // "first" is off the stage now, so its listener does not change the tree again.
    EXPECT_EQ(log, (std::vector<std::string>{"third@10", "late@10"}));
}

TEST_F(StageTest, KeyEventsAreBroadcastWithCodesAndModifiers) {
    auto q = addQuad(*stage, "q");
    std::vector<std::string> log;
    q->addEventListener(KeyboardEvent::KEY_DOWN, [&](Event& e) {
        auto& key = static_cast<KeyboardEvent&>(e);
        log.push_back("down " + std::to_string(key.keyCode()) + (key.ctrlKey() ? " ctrl" : ""));
        // Marks the caller's own event object, which is why the test can read the answer from
        // `down` after the dispatch.
        key.preventDefault();
    });
    // This listener sits on the stage and the other on a child, so the test covers both ends of
    // the broadcast.
    stage->addEventListener(KeyboardEvent::KEY_UP, [&](Event& e) {
        log.push_back("up " + std::to_string(static_cast<KeyboardEvent&>(e).keyCode()));
    });
    // The code does not fit in 16 bits and must arrive whole. The last argument is what ctrlKey()
    // reports.
    KeyboardEvent down(KeyboardEvent::KEY_DOWN, 16777238, 0, true);
    stage->dispatchKeyboardEvent(down);
    KeyboardEvent up(KeyboardEvent::KEY_UP, 81);
    stage->dispatchKeyboardEvent(up);
    EXPECT_EQ(log, (std::vector<std::string>{"down 16777238 ctrl", "up 81"}));
    EXPECT_TRUE(down.isDefaultPrevented());
    EXPECT_FALSE(up.isDefaultPrevented());
}

TEST_F(StageTest, HitTestFallsBackToTheStageInsideItsArea) {
    auto q = addQuad(*stage, "q");
    EXPECT_EQ(stage->hitTest({5, 5}), q.get());
    EXPECT_EQ(stage->hitTest({500, 300}), stage.get());
    EXPECT_EQ(stage->hitTest({-1, 5}), nullptr);
    // One past the height of 640. The exact edge is not pinned down here.
    EXPECT_EQ(stage->hitTest({5, 641}), nullptr);
    EXPECT_EQ(stage->stage(), stage.get());
    EXPECT_EQ(q->stage(), stage.get());
}

TEST_F(StageTest, OverlaysAreDrawnAboveTheTreeInOrderAndTakeNoTouches) {
    addQuad(*stage, "tree")->setColor(0x111111);
    auto version = std::make_shared<Quad>(50, 10, 0x222222);
    version->setX(1000);
    auto second = std::make_shared<Quad>(50, 10, 0x333333);
    stage->addOverlay(version);
    stage->addOverlay(second);
    auto rec = testsupport::renderToRecording(*stage);
    auto draws = rec.draws();
    ASSERT_EQ(draws.size(), 3u);
    // The vertex colour keeps RGB above a low byte, so the shift by 8 gives back the colour that
    // was set.
    EXPECT_EQ(draws[0]->vertices[0].color >> 8, 0x111111u);
    EXPECT_EQ(draws[1]->vertices[0].color >> 8, 0x222222u);
    EXPECT_FLOAT_EQ(draws[1]->vertices[0].x, 1000);
    EXPECT_EQ(draws[2]->vertices[0].color >> 8, 0x333333u);
    // An overlay is drawn by the stage without becoming its child.
    EXPECT_EQ(version->parent(), nullptr);
    // The point lies inside the first overlay, which covers x 1000 to 1050, yet the stage itself
    // is hit.
    EXPECT_EQ(stage->hitTest({1010, 5}), stage.get());

    stage->removeOverlay(version.get());
    EXPECT_EQ(testsupport::renderToRecording(*stage).draws().size(), 2u);
}

// A frame without any change need not be drawn: a change anywhere in the tree or in an overlay,
// down to a child inside an overlay, asks for the next one; an overlay taken away asks no more.
TEST_F(StageTest, AChangeInTheTreeOrInAnOverlayAsksForARedraw) {
    auto inTree = addQuad(*stage, "inTree");
    auto overlay = std::make_shared<Sprite>();
    auto insideOverlay = addQuad(*overlay, "insideOverlay");
    stage->addOverlay(overlay);
    struct Case {
        const char* name;
        std::function<void()> change;
        bool redraw;
    };
    // The cases share the same objects and run in order. Those that move something add 1 to the
    // current x, so the value really changes.
    const Case cases[] = {
        {"nothing", [] {}, false},
        {"a child of the stage moves", [&] { inTree->setX(inTree->x() + 1); }, true},
        {"an overlay moves", [&] { overlay->setX(overlay->x() + 1); }, true},
        {"a child inside an overlay moves", [&] { insideOverlay->setX(insideOverlay->x() + 1); }, true},
        {"a child inside an overlay changes colour", [&] { insideOverlay->setColor(0x445566); }, true},
        {"a child is added inside an overlay", [&] { addQuad(*overlay, "added"); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the request left by the set-up or the previous case, so that only this case's
        // change counts.
        stage->markDrawn();
        c.change();
        EXPECT_EQ(stage->requiresRedraw(), c.redraw);
    }
    stage->removeOverlay(overlay.get());
    // Comes after the removal, so that a redraw asked for by the removal itself is not mistaken
    // for one from the child.
    stage->markDrawn();
    // Its x was raised to 1 by a case above, so this is a real change and would show if the stage
    // still watched the overlay.
    insideOverlay->setX(0);
    EXPECT_FALSE(stage->requiresRedraw()) << "no longer the stage's";
}

TEST_F(StageTest, DeferredDisposeLetsAnObjectCloseItselfFromItsOwnListener) {
    auto panel = stage->addChild(std::make_shared<Sprite>());
    auto closeButton = addQuad(*panel, "close");
    bool stillThereAfterClose = false;
    closeButton->addEventListener("triggered", [&](Event&) {
        // Only queues the panel. Disposing it here would tear down the button whose listener is
        // running, and the panel the event still has to bubble through.
        stage->disposeLater(panel);
        // The panel is intact for the rest of this dispatch.
        stillThereAfterClose = !panel->isDisposed() && panel->parent() == stage.get();
    });
    closeButton->dispatchEventWith("triggered", true);
    EXPECT_TRUE(stillThereAfterClose);
    EXPECT_EQ(stage->numDeferred(), 1u);

    // Disposing one may queue another; both go at the end of this frame.
    auto other = stage->addChild(std::make_shared<Sprite>());
    // Fires while flushDeferred is working through its queue, so the flush must also take in
    // entries added meanwhile. A pass over only the first entries would leave `other` alive.
    panel->addEventListener(rt::DisplayEvents::REMOVED, [&](Event&) { stage->disposeLater(other); });
    stage->flushDeferred();
    EXPECT_TRUE(panel->isDisposed());
    EXPECT_TRUE(closeButton->isDisposed());
    EXPECT_EQ(panel->parent(), nullptr);
    EXPECT_TRUE(other->isDisposed());
    EXPECT_EQ(stage->numChildren(), 0);
    EXPECT_EQ(stage->numDeferred(), 0u);
}

}  // namespace
