/*
 * Tests how a container keeps its list of children: order and lookup, refused calls, moves between
 * parents, events, disposal and drawing. Small helpers build named nodes, so a test can state an
 * expected child order as one string and an expected run of events as "event:name" lines. Trees
 * are built with addChild, which hands back the object it was given, so a test keeps a typed
 * pointer to the child. Several tests change the tree from inside a listener or a draw call, and
 * check that the walk in progress copes with it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/display/DisplayEvents.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "support/DisplayTestSupport.h"

namespace {

using rt::DisplayEvents;
using rt::DisplayObject;
using rt::Event;
using rt::Quad;
using rt::Sprite;
using rt::Stage;

std::shared_ptr<Sprite> sprite(const std::string& name) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    return s;
}

std::shared_ptr<Quad> quad(const std::string& name, double w = 10, double h = 10) {
    auto q = std::make_shared<Quad>(w, h);
    q->setName(name);
    return q;
}

// Joins the names in list order with no separator, so one-letter names read as an order such as
// "acb". An empty container gives an empty string.
std::string childNames(const rt::DisplayObjectContainer& c) {
    std::string out;
    for (const auto& child : c.children()) out += child->name();
    return out;
}

// Records the stage events of every node under a root, as "event:name".
struct EventLog {
    // Holds the events of all watched nodes in order of arrival, so the order between nodes can be
    // checked too.
    std::vector<std::string> lines;
    // The listeners capture this log's address, so the log must stay where it is while they can
    // still fire.
    std::vector<rt::ScopedListener> handles;
    // The label is built here and copied into the listener. A node must therefore have its name
    // before it is watched, and it must outlive any event that reaches the listener.
    void watch(DisplayObject& node) {
        for (const char* type : {DisplayEvents::ADDED, DisplayEvents::ADDED_TO_STAGE, DisplayEvents::REMOVED,
                                 DisplayEvents::REMOVED_FROM_STAGE}) {
            std::string label = std::string(type) + ":" + node.name();
            handles.push_back(node.addEventListener(type, [this, label, &node](Event& e) {
                // Bubbling events are logged only where they were sent.
                if (e.target() == &node) lines.push_back(label);
            }));
        }
    }
};

TEST(DisplayObjectContainer, ChildOrderAndLookup) {
    auto root = sprite("root");
    auto a = root->addChild(quad("a"));
    auto b = root->addChild(quad("b"));
    auto c = quad("c");
    // Inserting at 1 pushes b from 1 to 2, which gives "acb".
    root->addChildAt(c, 1);
    EXPECT_EQ(childNames(*root), "acb");
    EXPECT_EQ(root->numChildren(), 3);
    // An index of -1 means the last child.
    EXPECT_EQ(root->getChildAt(-1), b);
    EXPECT_EQ(root->getChildIndex(c.get()), 1);
    EXPECT_EQ(root->getChildByName("b"), b);
    // An unknown name gives null, where a bad index throws.
    EXPECT_EQ(root->getChildByName("zz"), nullptr);
    EXPECT_EQ(a->parent(), root.get());

    // The index is the place in the finished list: "acb" without a is "cb", and a put at 2 gives
    // "cba".
    root->setChildIndex(a.get(), 2);
    EXPECT_EQ(childNames(*root), "cba");
    root->swapChildren(a.get(), c.get());
    EXPECT_EQ(childNames(*root), "abc");
    root->swapChildrenAt(0, 1);
    EXPECT_EQ(childNames(*root), "bac");
    // Adding a child it already has moves it to the top.
    root->addChild(b);
    // b went from the front of "bac" to the end, and the list does not hold it twice.
    EXPECT_EQ(childNames(*root), "acb");

    // Stable: equal keys keep their order.
    a->setY(1);
    c->setY(0);
    b->setY(1);
    // From "acb" with y values 1, 0 and 1, c comes first. The tie between a and b keeps a ahead,
    // so the result is "cab".
    root->sortChildren([](const DisplayObject& l, const DisplayObject& r) { return l.y() < r.y(); });
    EXPECT_EQ(childNames(*root), "cab");
}

// The wrong object raises invalid_argument and a wrong position raises out_of_range. The root has
// one child, so 0 is its only index in use.
TEST(DisplayObjectContainer, RefusesMisuse) {
    auto root = sprite("root");
    auto mid = root->addChild(sprite("mid"));
    auto leaf = mid->addChild(sprite("leaf"));
    auto stranger = quad("x");

    // An object put inside itself or its own descendant would close a loop, and a walk up the
    // parents would never end.
    EXPECT_THROW(root->addChild(root), std::invalid_argument);
    EXPECT_THROW(leaf->addChild(root), std::invalid_argument);
    EXPECT_THROW(leaf->addChild(mid), std::invalid_argument);
    EXPECT_THROW(root->addChild(std::shared_ptr<Quad>()), std::invalid_argument);
    // A stage is the top of a tree and cannot be a child.
    EXPECT_THROW(root->addChild(std::make_shared<Stage>(10, 10)), std::invalid_argument);
    EXPECT_THROW(root->addChildAt(stranger, 5), std::out_of_range);
    // Here -1 is refused, although getChildAt takes it as the last child.
    EXPECT_THROW(root->addChildAt(stranger, -1), std::out_of_range);
    EXPECT_THROW(root->removeChildAt(1), std::out_of_range);
    EXPECT_THROW(root->getChildAt(1), std::out_of_range);
    // With one child, -1 would still reach mid, but -2 lies before the first.
    EXPECT_THROW(root->getChildAt(-2), std::out_of_range);
    EXPECT_THROW(root->setChildIndex(stranger.get(), 0), std::invalid_argument);
    EXPECT_THROW(root->swapChildren(mid.get(), stranger.get()), std::invalid_argument);
    EXPECT_THROW(root->swapChildrenAt(0, 3), std::out_of_range);
    // Removing an object that is not a child is no error: the call just returns null.
    EXPECT_EQ(root->removeChild(stranger.get()), nullptr);
    // Nothing changed through the refusals.
    EXPECT_EQ(childNames(*root), "mid");
    EXPECT_EQ(leaf->parent(), mid.get());
}

TEST(DisplayObjectContainer, AddingAChildWithAParentMovesIt) {
    auto one = sprite("one"), two = sprite("two");
    auto child = one->addChild(quad("c"));
    EventLog log;
    log.watch(*child);
    // The new container takes the child away from the old one itself, so no removal is needed
    // first.
    two->addChild(child);
    EXPECT_EQ(one->numChildren(), 0);
    EXPECT_EQ(child->parent(), two.get());
    // The removal is reported before the arrival. Neither parent is on a stage, so no stage events
    // are mixed in.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"removed:c", "added:c"}));
}

TEST(DisplayObjectContainer, StageEventsReachTheWholeSubtree) {
    auto stage = std::make_shared<Stage>(100, 100);
    auto branch = sprite("branch");
    auto inner = branch->addChild(sprite("inner"));
    auto leaf = inner->addChild(quad("leaf"));
    EventLog log;
    // The casts give the braced list one element type, as it mixes sprites and a quad.
    for (DisplayObject* n :
         {static_cast<DisplayObject*>(branch.get()), static_cast<DisplayObject*>(inner.get()),
          static_cast<DisplayObject*>(leaf.get())})
        log.watch(*n);

    // The branch first hears of its own new parent. The stage event then goes down the tree,
    // parent before child. The two lower nodes get no "added", because their parents did not
    // change.
    stage->addChild(branch);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"added:branch", "addedToStage:branch",
                                                   "addedToStage:inner", "addedToStage:leaf"}));
    EXPECT_EQ(leaf->stage(), stage.get());

    log.lines.clear();
    branch->removeFromParent();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"removed:branch", "removedFromStage:branch",
                                                   "removedFromStage:inner", "removedFromStage:leaf"}));
    EXPECT_EQ(leaf->stage(), nullptr);

    // Off the stage only the direct events come.
    log.lines.clear();
    auto other = sprite("other");
    // The new parent is not on a stage, so there are no stage events, even though the branch was
    // on one before.
    other->addChild(branch);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"added:branch"}));
}

// During the event a listener can still reach the stage it is leaving. The pointer is null only
// once the removal is over, as the test above shows.
TEST(DisplayObjectContainer, StillOnStageWhileRemovedFromStageRuns) {
    auto stage = std::make_shared<Stage>(100, 100);
    auto branch = stage->addChild(sprite("branch"));
    auto leaf = branch->addChild(quad("leaf"));
    // Starts as null, so the test also fails if the event never comes.
    rt::Stage* seen = nullptr;
    leaf->addEventListener(DisplayEvents::REMOVED_FROM_STAGE, [&](Event&) { seen = leaf->stage(); });
    stage->removeChild(branch.get());
    EXPECT_EQ(seen, stage.get());
}

TEST(DisplayObjectContainer, ListenersThatChangeTheTreeDuringStageEvents) {
    auto stage = std::make_shared<Stage>(100, 100);
    auto branch = sprite("branch");
    auto first = branch->addChild(sprite("first"));
    auto second = branch->addChild(sprite("second"));
    auto elsewhere = stage->addChild(sprite("elsewhere"));
    EventLog log;
    log.watch(*second);

    // The first child, on joining the stage, takes its sibling off the stage.
    first->addEventListener(DisplayEvents::ADDED_TO_STAGE, [&](Event&) { second->removeFromParent(); });
    // The event reaches first before second. By the time second's turn comes it has no parent, so
    // the walk must not rely on a list of nodes taken at the start without checking it again.
    stage->addChild(branch);
    // The sibling left the subtree before its turn: it gets no addedToStage.
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "addedToStage:second"), 0);
    EXPECT_EQ(second->parent(), nullptr);

    // A "removed" listener that re-parents the child elsewhere on the stage:
    // the child ends up there, with exactly one set of events for that move.
    auto mover = branch->addChild(sprite("mover"));
    // Watching starts after mover has joined the branch, so that arrival is not in this log.
    EventLog moves;
    moves.watch(*mover);
    // Makes the listener act once, so a further "removed" sent during the nested addChild cannot
    // start another move.
    bool moved = false;
    mover->addEventListener(DisplayEvents::REMOVED, [&](Event&) {
        if (!moved) {
            moved = true;
            elsewhere->addChild(mover);
        }
    });
    // The listener runs inside this call and gives mover a new parent before the call returns. The
    // rest of the removal must leave that new parent alone.
    branch->removeChild(mover.get());
    EXPECT_EQ(mover->parent(), elsewhere.get());
    EXPECT_EQ(elsewhere->getChildIndex(mover.get()), 0);
    // getChildIndex answers -1 for an object that is not a child.
    EXPECT_EQ(branch->getChildIndex(mover.get()), -1);
    EXPECT_EQ(mover->stage(), stage.get());
    // The last event has to match the final state. A late "removedFromStage" from the outer
    // removal would tell listeners the opposite.
    EXPECT_EQ(moves.lines.back(), "addedToStage:mover");
}

TEST(DisplayObjectContainer, RemoveChildrenRangeAndDispose) {
    auto root = sprite("root");
    std::vector<std::shared_ptr<Quad>> quads;
    // The vector holds its own references, so the quads can still be examined after the container
    // lets go of them.
    for (const char* n : {"a", "b", "c", "d", "e"}) quads.push_back(root->addChild(quad(n)));
    // Both ends of the range are included: 1 to 2 takes b and c out of "abcde".
    root->removeChildren(1, 2);
    EXPECT_EQ(childNames(*root), "ade");
    EXPECT_FALSE(quads[1]->isDisposed());  // not disposed unless asked

    // An end of -1 means the last child, and the third argument also disposes what is removed.
    // From "ade" this takes d and e.
    root->removeChildren(1, -1, true);
    EXPECT_EQ(childNames(*root), "a");
    EXPECT_TRUE(quads[3]->isDisposed());
    EXPECT_TRUE(quads[4]->isDisposed());

    // A listener that removes further children while a range is removed.
    auto x = root->addChild(quad("x"));
    auto y = root->addChild(quad("y"));
    // The list can shrink by more than one while x is being removed, so the range must not be
    // followed past the new end of the list.
    x->addEventListener(DisplayEvents::REMOVED, [&](Event&) { y->removeFromParent(); });
    root->removeChildren();
    EXPECT_EQ(root->numChildren(), 0);
}

// Disposal goes down the whole subtree. The test still holds the child and grandchild, so it can
// look at them afterwards.
TEST(DisplayObjectContainer, DisposeReleasesChildrenAndListenersOnce) {
    auto root = sprite("root");
    auto child = root->addChild(sprite("child"));
    auto grandchild = child->addChild(quad("g"));
    int calls = 0;
    grandchild->addEventListener("ping", [&](Event&) { ++calls; });
    root->dispose();
    root->dispose();  // idempotent
    EXPECT_TRUE(child->isDisposed());
    EXPECT_TRUE(grandchild->isDisposed());
    EXPECT_EQ(root->numChildren(), 0);
    EXPECT_EQ(child->parent(), nullptr);
    // Sending an event from a disposed object is allowed, but the listener is gone and the count
    // stays at 0.
    grandchild->dispatchEventWith("ping");
    EXPECT_EQ(calls, 0);
}

TEST(DisplayObjectContainer, ChildOutlivingItsContainerHasNoParent) {
    auto child = quad("c");
    {
        // Being a parent does not keep a container alive: this local pointer is its only owner, so
        // it dies at the closing brace. The child must then forget it, as parent() returns a plain
        // pointer that would otherwise dangle.
        auto root = sprite("root");
        root->addChild(child);
    }
    EXPECT_EQ(child->parent(), nullptr);
    // An object without a parent is its own root.
    EXPECT_EQ(child->root(), child.get());
}

TEST(DisplayObjectContainer, BubblingEventsReachAncestors) {
    auto root = sprite("root");
    auto mid = root->addChild(sprite("mid"));
    auto leaf = mid->addChild(quad("leaf"));
    std::vector<std::string> seen;
    // The pointer n is captured by value, as the loop variable changes with each round.
    for (auto* n : {static_cast<DisplayObject*>(root.get()), static_cast<DisplayObject*>(mid.get())})
        n->addEventListener("triggered", [&seen, n](Event& e) {
            // The target stays the node that sent the event, while n is the node now hearing it,
            // which gives "mid<leaf".
            seen.push_back(n->name() + "<" + static_cast<DisplayObject*>(e.target())->name());
        });
    // The second argument makes the event bubble, and it reaches the nearest ancestor first.
    leaf->dispatchEventWith("triggered", true);
    EXPECT_EQ(seen, (std::vector<std::string>{"mid<leaf", "root<leaf"}));
}

TEST(DisplayObjectContainer, BroadcastRefusesBubblingEventsAndSkipsNodesThatLeft) {
    auto root = sprite("root");
    auto a = root->addChild(quad("a"));
    auto b = root->addChild(quad("b"));
    std::vector<std::string> seen;
    // a is called before b and takes b out of the tree, so b must be left out although it was a
    // child when the broadcast began.
    a->addEventListener("tick", [&](Event&) {
        seen.push_back("a");
        b->removeFromParent();
    });
    b->addEventListener("tick", [&](Event&) { seen.push_back("b"); });
    root->broadcastEventWith("tick");
    EXPECT_EQ(seen, (std::vector<std::string>{"a"}));
    // A broadcast already visits the nodes below the root by itself, so an event that would also
    // climb from each of them is refused.
    Event bubbling("tick", true);
    EXPECT_THROW(root->broadcastEvent(bubbling), std::invalid_argument);
}

// A quad that runs `onDraw` as it is drawn, and tells its drawing by its colour.
struct DrawingQuad : Quad {
    explicit DrawingQuad(uint32_t color) : Quad(10, 10, color) {}
    // The hook runs before the quad itself is drawn, so it changes the tree in the middle of the
    // parent's walk.
    void render(rt::RenderSupport& support, const rt::RenderState& state) override {
        if (onDraw) onDraw();
        Quad::render(support, state);
    }
    std::function<void()> onDraw;
};

// Drawing goes through the children as they were when it began, whatever a
// child's drawing does to the list, and keeps every one of them alive.
TEST(DisplayObjectContainer, DrawingVisitsTheChildrenAsTheyWereWhenItBegan) {
    auto root = std::make_shared<Sprite>();
    std::vector<std::shared_ptr<DrawingQuad>> quads;
    for (uint32_t color : {0x000001u, 0x000002u, 0x000003u, 0x000004u})
        quads.push_back(root->addChild(std::make_shared<DrawingQuad>(color)));
    // Shows when the third quad is freed without keeping it alive.
    std::weak_ptr<DrawingQuad> third = quads[2];
    quads[1]->onDraw = [&] {
        quads[1]->onDraw = nullptr;
        // Step by step the list goes from 1 2 3 4 to 1 2 4, then 9 1 2 4 once the new quad is in
        // front, then 9 4 2 1 after the swap.
        root->removeChild(quads[2].get());
        quads[2].reset();  // the list drawn holds it still
        root->addChildAt(std::make_shared<DrawingQuad>(0x000009u), 0);
        root->swapChildrenAt(1, 3);
    };
    // Draws the root and reads one colour per draw call. The lowest byte of a vertex colour is its
    // alpha, so the shift by 8 leaves the quad's own number: 0x000003ff becomes 3.
    auto colorsDrawn = [&] {
        std::vector<uint32_t> colors;
        testsupport::RecordingRenderSupport recording = testsupport::renderToRecording(*root);
        for (const auto* call : recording.draws()) colors.push_back(call->vertices[0].color >> 8);
        return colors;
    };
    // The changes made during this pass do not show in it: 3 is still drawn and 9 is not.
    EXPECT_EQ(colorsDrawn(), (std::vector<uint32_t>{1, 2, 3, 4}));
    // Once the pass is over nothing holds the removed quad any more.
    EXPECT_TRUE(third.expired());
    EXPECT_EQ(colorsDrawn(), (std::vector<uint32_t>{9, 4, 2, 1}));

    // A container drawn again from inside its own drawing draws its children then too.
    int inner = 0;
    // Only the first run draws the root again. The nested pass calls this hook a second time, and
    // the counter stops it there.
    quads[0]->onDraw = [&] {
        if (inner++ == 0) testsupport::renderToRecording(*root);
    };
    // The nested pass goes to a recording of its own, so the outer one still has four draws.
    EXPECT_EQ(colorsDrawn().size(), 4u);
    EXPECT_EQ(inner, 2);
}

}  // namespace
