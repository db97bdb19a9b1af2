/*
 * Compares a running count of enter-frame listening nodes, kept by the display objects, with a
 * slow recursive count, and checks who hears a frame and in what order. A table of changes drives
 * the main test. Each row gets a fresh Tree, applies its change, and then alternates count checks
 * with two frames, comparing the logged names with the two lists in the row. Listeners write into
 * the Tree's log through a captured pointer, so the log is both the record of delivery and the
 * record of order. Two further tests cover broadcasts of another type and nodes destroyed while a
 * handle is still held.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/controls/ScrollContainer.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"

namespace {

using rt::DisplayObject;
using rt::DisplayObjectContainer;
using rt::EnterFrameEvent;
using rt::Event;
using rt::ListenerHandle;
using rt::ScopedListener;
using rt::Sprite;

// The chain is quiet plus quiet1 to quiet39, so quietLeaf has 40 silent ancestors below the stage.
// A listener added there must show in the count of each of them.
constexpr int QUIET_DEPTH = 40;

// The enter-frame listeners of a subtree, counted the slow way.
int countListening(const DisplayObject& node) {
    // A node adds one however many enter-frame listeners it has. With both "a1" and "a1 again"
    // attached, a1 still counts as 1, and enterFrameListeners() is held to the same rule.
    int n = node.hasEventListener(EnterFrameEvent::ENTER_FRAME) ? 1 : 0;
    // The pointer form of dynamic_cast gives null for a leaf, which then counts just itself.
    if (auto* container = dynamic_cast<const DisplayObjectContainer*>(&node))
        for (const auto& child : container->children()) n += countListening(*child);
    return n;
}

// stage
//   a:      a1*, a2*
//   quiet:  a chain of QUIET_DEPTH sprites down to quietLeaf, no listener
//   b:      b1* (held by a ScopedListener)
// loose (off the stage): loose1*, listening since before it had a parent
// (* listens to enter-frame and logs its name)
struct Tree {
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(100, 100);
    // Shared ownership keeps a node alive after a case removes or disposes it, so its count can
    // still be checked off the stage.
    std::map<std::string, std::shared_ptr<DisplayObject>> nodes;
    // add() fills this for a1 and a2, the names built with `listening` set. Asking for a name that
    // has no entry yields a default-constructed handle, not an error.
    std::map<std::string, ListenerHandle> handles;
    // Members are destroyed in reverse order, so this ends its listener while `nodes` still holds
    // b1.
    ScopedListener b1Scoped;
    std::vector<std::string> log;

    Tree() {
        nodes["stage"] = stage;
        make<rt::Quad>("loose1", 1, 1);
        listen("loose1");
        add("a", "stage");
        add("a1", "a", true);
        add("a2", "a", true);
        add("quiet", "stage");
        std::string parent = "quiet";
        for (int i = 1; i < QUIET_DEPTH; ++i) {
            std::string name = "quiet" + std::to_string(i);
            add(name, parent);
            parent = name;
        }
        add("quietLeaf", parent);
        add("b", "stage");
        add("b1", "b");
        b1Scoped = listen("b1");
        add("loose", "");
        // The child already listens when it joins, so loose has to take over a count that existed
        // before the link did.
        container("loose").addChild(nodes["loose1"]);
        // Another type, which must not count.
        node("a1").addEventListener("touch", [](Event&) {});
    }

    template <typename T, typename... Args>
    std::shared_ptr<T> make(const std::string& name, Args&&... args) {
        auto object = std::make_shared<T>(std::forward<Args>(args)...);
        object->setName(name);
        // Reusing a name drops the earlier node from the map, and expectCountsRight() then no
        // longer looks at it.
        nodes[name] = object;
        return object;
    }
    // An empty parent name leaves the sprite without a parent. The listener is attached after the
    // sprite has joined, so its count has to travel up through existing ancestors, the opposite
    // order to loose1.
    void add(const std::string& name, const std::string& parent, bool listening = false) {
        auto sprite = make<Sprite>(name);
        if (!parent.empty()) container(parent).addChild(sprite);
        if (listening) handles[name] = listen(name);
    }
    // An unknown name throws std::out_of_range here, so a typing error in a case cannot create an
    // empty entry.
    DisplayObject& node(const std::string& name) { return *nodes.at(name); }
    // The reference form of dynamic_cast throws std::bad_cast when the named node is a leaf.
    DisplayObjectContainer& container(const std::string& name) {
        return dynamic_cast<DisplayObjectContainer&>(node(name));
    }
    // Logs `tag` (when given) and then runs `also`.
    ListenerHandle listen(const std::string& name, std::string tag = "", std::function<void()> also = {}) {
        if (tag.empty()) tag = name;
        // The listener captures `this`, so a Tree must stay at the address where it was built
        // while its listeners can still fire.
        return node(name).addEventListener(EnterFrameEvent::ENTER_FRAME, [this, tag, also](Event&) {
            // The tag "-" keeps a listener that exists just for its side effect out of the
            // expected lists.
            if (tag != "-") log.push_back(tag);
            // Logging comes first, so a listener that removes itself is still on record for the
            // frame in which it did so.
            if (also) also();
        });
    }
    std::vector<std::string> frame() {
        // Clearing first makes each returned list cover a single frame.
        log.clear();
        stage->advanceTime(0.01);
        return log;
    }
    // Every node's count matches its subtree, on the stage or off it.
    void expectCountsRight(const std::string& when) {
        for (const auto& [name, object] : nodes)
            EXPECT_EQ(object->enterFrameListeners(), countListening(*object)) << name << " " << when;
    }
};

using Names = std::vector<std::string>;

// The two lists differ just in rows where a listener alters the tree or the listeners during the
// first broadcast.
struct Case {
    const char* what;
    std::function<void(Tree&)> change;
    Names firstFrame;
    Names nextFrame;
};

// a's children come before b's, and loose1 is missing because it is off the stage. This must stay
// above CASES, which copies it: objects in one source file are initialised in order of definition.
const Names UNCHANGED{"a1", "a2", "b1"};

const Case CASES[] = {
    {"nothing", [](Tree&) {}, UNCHANGED, UNCHANGED},
    // Listeners come and go.
    {"a listener deep in a quiet subtree",
     [](Tree& t) { t.listen("quietLeaf"); },
     {"a1", "a2", "quietLeaf", "b1"},
     {"a1", "a2", "quietLeaf", "b1"}},
    {"a listener on a container",
     [](Tree& t) { t.listen("a"); },
     {"a", "a1", "a2", "b1"},
     {"a", "a1", "a2", "b1"}},
    {"a second listener, then the first removed",
     [](Tree& t) {
         // Both listeners sit on a1, so removing the first must not end the node's count of one.
         // The separate tag shows which of them is left.
         t.listen("a1", "a1 again");
         t.handles["a1"].remove();
     },
     {"a1 again", "a2", "b1"},
     {"a1 again", "a2", "b1"}},
    {"removeEventListener",
     [](Tree& t) { t.node("a1").removeEventListener(t.handles["a1"]); },
     {"a2", "b1"},
     {"a2", "b1"}},
    {"removeEventListener with another node's handle",
     [](Tree& t) { t.node("a1").removeEventListener(t.handles["a2"]); }, UNCHANGED, UNCHANGED},
    {"a handle removed", [](Tree& t) { t.handles["a2"].remove(); }, {"a1", "b1"}, {"a1", "b1"}},
    {"a handle of a removed listener removed again",
     [](Tree& t) {
         // Both handles name the same registration. If the second remove() were counted too, a
         // would fall from 2 to 0 although a1 still listens.
         ListenerHandle copy = t.handles["a2"];
         t.handles["a2"].remove();
         copy.remove();
     },
     {"a1", "b1"},
     {"a1", "b1"}},
    {"a scoped listener reset", [](Tree& t) { t.b1Scoped.reset(); }, {"a1", "a2"}, {"a1", "a2"}},
    {"a scoped listener destroyed",
     [](Tree& t) { ScopedListener gone = std::move(t.b1Scoped); },
     {"a1", "a2"},
     {"a1", "a2"}},
    {"a scoped listener assigned another",
     [](Tree& t) { t.b1Scoped = t.listen("a"); },
     {"a", "a1", "a2"},
     {"a", "a1", "a2"}},
    {"removeEventListeners of enter-frame",
     [](Tree& t) { t.node("a1").removeEventListeners(EnterFrameEvent::ENTER_FRAME); },
     {"a2", "b1"},
     {"a2", "b1"}},
    {"removeEventListeners of every type",
     [](Tree& t) { t.node("a1").removeEventListeners(); },
     {"a2", "b1"},
     {"a2", "b1"}},
    {"removeEventListeners of another type", [](Tree& t) { t.node("a1").removeEventListeners("touch"); },
     UNCHANGED, UNCHANGED},
    // Nodes come and go.
    {"a listening subtree joins",
     [](Tree& t) { t.container("b").addChild(t.nodes["loose"]); },
     {"a1", "a2", "b1", "loose1"},
     {"a1", "a2", "b1", "loose1"}},
    {"a node listening before it had a parent joins",
     [](Tree& t) {
         t.make<rt::Quad>("fresh", 1, 1);
         // The listener is attached while the quad has no ancestors. Joining a must then raise a's
         // count from 2 to 3.
         t.listen("fresh");
         t.container("a").addChild(t.nodes["fresh"]);
     },
     {"a1", "a2", "fresh", "b1"},
     {"a1", "a2", "fresh", "b1"}},
    {"a listening subtree leaves", [](Tree& t) { t.node("a").removeFromParent(); }, {"b1"}, {"b1"}},
    {"a child moves to another parent",
     [](Tree& t) { t.container("b").addChild(t.nodes["a1"]); },
     {"a2", "b1", "a1"},
     {"a2", "b1", "a1"}},
    {"a child moves onto the stage from off it",
     [](Tree& t) { t.container("a").addChildAt(t.nodes["loose1"], 0); },
     {"loose1", "a1", "a2", "b1"},
     {"loose1", "a1", "a2", "b1"}},
    {"removeChildren", [](Tree& t) { t.container("a").removeChildren(); }, {"b1"}, {"b1"}},
    {"a container disposed in place", [](Tree& t) { t.node("a").dispose(); }, {"b1"}, {"b1"}},
    {"a leaf disposed in place", [](Tree& t) { t.node("a1").dispose(); }, {"a2", "b1"}, {"a2", "b1"}},
    {"a container removed and disposed", [](Tree& t) { t.node("a").removeFromParent(true); }, {"b1"}, {"b1"}},
    {"a scroll container with a listening child joins",
     [](Tree& t) {
         auto scroll = t.make<rt::ScrollContainer>("scroll");
         scroll->addChild(t.make<rt::Quad>("scrolled", 1, 1));
         t.listen("scrolled");
         // The scroll container joins with its child already listening, so one call has to bring
         // in the whole subtree's count. Index 0 puts it ahead of b1, which fixes the expected
         // order.
         t.container("b").addChildAt(scroll, 0);
     },
     {"a1", "a2", "scrolled", "b1"},
     {"a1", "a2", "scrolled", "b1"}},
    {"a scroll container's child leaves it",
     [](Tree& t) {
         auto scroll = t.make<rt::ScrollContainer>("scroll");
         t.stage->addChild(scroll);
         scroll->addChild(t.nodes["a1"]);
         // a1 first leaves a for the scroll container and then ends with no parent. It keeps its
         // own listener and count, while its former ancestors must all have let go of it.
         scroll->removeChild(t.nodes["a1"].get());
     },
     {"a2", "b1"},
     {"a2", "b1"}},
    // The order changes, the counts do not.
    {"setChildIndex",
     [](Tree& t) { t.stage->setChildIndex(&t.node("a"), 2); },
     {"b1", "a1", "a2"},
     {"b1", "a1", "a2"}},
    {"swapChildren",
     [](Tree& t) { t.container("a").swapChildren(&t.node("a1"), &t.node("a2")); },
     {"a2", "a1", "b1"},
     {"a2", "a1", "b1"}},
    {"sortChildren",
     [](Tree& t) {
         // Descending names give quiet, b, a, so b1 is heard before a1 and a2.
         t.stage->sortChildren(
             [](const DisplayObject& x, const DisplayObject& y) { return x.name() > y.name(); });
     },
     {"b1", "a1", "a2"},
     {"b1", "a1", "a2"}},
    // Changes made by a listener during the broadcast.
    {"a listener removes a sibling's listener",
     [](Tree& t) { t.listen("a1", "-", [&t] { t.handles["a2"].remove(); }); },
     {"a1", "b1"},
     {"a1", "b1"}},
    {"a listener removes itself",
     [](Tree& t) { t.handles["a2"] = t.listen("a2", "a2 once", [&t] { t.handles["a2"].remove(); }); },
     {"a1", "a2", "a2 once", "b1"},
     {"a1", "a2", "b1"}},
    {"a listener adds one deep in a quiet subtree",
     [](Tree& t) {
         // quietLeaf is missing from the first list although it follows a1 in tree order: a
         // listener added during a broadcast waits for the next frame. Removals act at once, as
         // the neighbouring rows show. The handle is stored in the Tree so that the listener can
         // end itself; otherwise it would add one more listener to quietLeaf every frame.
         t.handles["adder"] = t.listen("a1", "-", [&t] {
             t.listen("quietLeaf");
             t.handles["adder"].remove();
         });
     },
     {"a1", "a2", "b1"},
     {"a1", "a2", "quietLeaf", "b1"}},
    {"a listener takes a listening subtree off the stage",
     [](Tree& t) { t.listen("a1", "-", [&t] { t.node("b").removeFromParent(); }); },
     {"a1", "a2"},
     {"a1", "a2"}},
    {"a listener disposes a later listening node",
     [](Tree& t) { t.listen("a1", "-", [&t] { t.node("b1").removeFromParent(true); }); },
     {"a1", "a2"},
     {"a1", "a2"}},
    {"a listener disposes its own container",
     [](Tree& t) { t.listen("a1", "-", [&t] { t.node("a").dispose(); }); },
     {"a1", "b1"},
     {"b1"}},
};

// The broadcast reaches exactly the listening nodes on the stage, in tree
// order, after every change that makes or ends a listener.
TEST(EnterFrameListening, BroadcastFollowsEveryChangeOfListenersAndNodes) {
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.what);
        Tree t;
        c.change(t);
        // Checked before any frame runs, so a wrong count is blamed on the change and not on the
        // broadcast.
        t.expectCountsRight("after the change");
        EXPECT_EQ(t.frame(), c.firstFrame);
        t.expectCountsRight("after the first frame");
        // The second frame exposes anything the first broadcast left behind.
        EXPECT_EQ(t.frame(), c.nextFrame);
        t.expectCountsRight("after the next frame");
    }
}

// A count of zero may let an enter-frame broadcast pass over a subtree, but an event of another
// type must still go down into it.
TEST(EnterFrameListening, OtherBroadcastsStillReachQuietSubtrees) {
    Tree t;
    int heard = 0;
    t.node("quietLeaf").addEventListener("keyDown", [&](Event&) { ++heard; });
    t.stage->broadcastEventWith("keyDown");
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(t.node("quiet").enterFrameListeners(), 0);
}

// Listeners that outlive their node, or die with it, leave the counts right.
TEST(EnterFrameListening, NodesDestroyedWithListenersLeaveTheCountsRight) {
    auto stage = std::make_shared<rt::Stage>(100, 100);
    // Declared outside the block so that the handle outlives the nodes created inside it.
    ListenerHandle outliving;
    {
        auto holder = std::make_shared<Sprite>();
        auto scroll = holder->addChild(std::make_shared<rt::ScrollContainer>());
        outliving = scroll->addEventListener(EnterFrameEvent::ENTER_FRAME, [](Event&) {});
        stage->addChild(holder);
        EXPECT_EQ(stage->enterFrameListeners(), countListening(*stage));
        // Guards the comparison above against passing with both sides at zero.
        EXPECT_GT(stage->enterFrameListeners(), 0);
        // `holder` still owns the subtree here, so the drop to zero comes from leaving the stage
        // and not from destruction.
        holder->removeFromParent();
        EXPECT_EQ(stage->enterFrameListeners(), 0);
    }
    outliving.remove();  // its dispatcher is gone
    EXPECT_FALSE(outliving.active());
    // The late remove() must not subtract a second time and take the count below zero.
    EXPECT_EQ(stage->enterFrameListeners(), 0);
}

}  // namespace
