/*
 * Pins down how listeners are registered, called and removed, with emphasis on changes made while
 * a dispatch is running. Listeners append to a local vector or raise a counter, and the test
 * compares that record after dispatchEventWith returns, so dispatch has to be synchronous. Removal
 * is tried through a handle, a scoped owner, by type and for all types at once. Bubbling needs a
 * chain of dispatchers, which the small Node type supplies.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "runtime/events/EventDispatcher.h"

namespace {

using rt::Event;
using rt::EventDispatcher;

// Gives the dispatcher a settable parent for events to bubble to. The pointer does not own, so the
// parent must outlive any bubbling dispatch; null ends the chain.
struct Node : EventDispatcher {
    Node* parent = nullptr;
    EventDispatcher* bubbleParent() const override { return parent; }
};

TEST(EventDispatcher, ListenersRunInOrderAndReceiveData) {
    EventDispatcher d;
    std::vector<int> seen;
    d.addEventListener("go", [&](Event& e) { seen.push_back(*e.dataAs<int>()); });
    d.addEventListener("go", [&](Event& e) { seen.push_back(*e.dataAs<int>() * 10); });
    // The value sent as int must be read back with dataAs<int>. The listeners turn 3 into 3 and
    // 30, which also shows their order.
    d.dispatchEventWith("go", false, 3);
    EXPECT_EQ(seen, (std::vector<int>{3, 30}));
}

TEST(EventDispatcher, RemovedDuringDispatchIsNotCalledAddedRunsNextTime) {
    EventDispatcher d;
    std::vector<std::string> calls;
    // Declared before the first listener, which captures it by reference, and filled in once the
    // second listener exists.
    rt::ListenerHandle second;
    d.addEventListener("x", [&](Event&) {
        calls.push_back("first");
        // Runs again in the second dispatch, when the listener has already gone, so removing twice
        // must do nothing.
        second.remove();
        d.addEventListener("x", [&](Event&) { calls.push_back("late"); });
    });
    second = d.addEventListener("x", [&](Event&) { calls.push_back("second"); });
    d.dispatchEventWith("x");
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    calls.clear();
    d.dispatchEventWith("x");
    // The first listener adds another "late" each time; only the one from the previous dispatch runs.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
}

TEST(EventDispatcher, HandleRemovesAndReportsActivity) {
    EventDispatcher d;
    int calls = 0;
    auto h = d.addEventListener("x", [&](Event&) { ++calls; });
    EXPECT_TRUE(h.active());
    EXPECT_TRUE(d.hasEventListener("x"));
    h.remove();
    EXPECT_FALSE(h.active());
    EXPECT_FALSE(d.hasEventListener("x"));
    d.dispatchEventWith("x");
    EXPECT_EQ(calls, 0);
}

TEST(EventDispatcher, HandleOutlivesDispatcher) {
    rt::ListenerHandle h;
    {
        EventDispatcher d;
        // The dispatcher dies at the end of this block while the handle lives on, so the handle
        // must be able to tell that its dispatcher is gone.
        h = d.addEventListener("x", [](Event&) {});
    }
    EXPECT_FALSE(h.active());
    h.remove();  // must be harmless
}

TEST(EventDispatcher, ListenerMayDestroyItsDispatcher) {
    auto d = std::make_unique<EventDispatcher>();
    int after = 0;
    // Destroys the dispatcher while its dispatchEventWith is still on the call stack. The dispatch
    // must then neither touch its members nor go on to the second listener.
    d->addEventListener("x", [&](Event&) { d.reset(); });
    d->addEventListener("x", [&](Event&) { ++after; });
    d->dispatchEventWith("x");
    EXPECT_EQ(d, nullptr);
    EXPECT_EQ(after, 0);
}

TEST(EventDispatcher, BubblingAndStopping) {
    Node root, mid, leaf;
    mid.parent = &root;
    leaf.parent = &mid;
    std::vector<std::string> order;
    root.addEventListener("tap", [&](Event& e) {
        order.push_back("root");
        // The target stays the node that dispatched, while the current target moves up with the
        // event.
        EXPECT_EQ(e.target(), &leaf);
        EXPECT_EQ(e.currentTarget(), &root);
    });
    mid.addEventListener("tap", [&](Event&) { order.push_back("mid"); });
    leaf.addEventListener("tap", [&](Event&) { order.push_back("leaf"); });
    leaf.dispatchEventWith("tap", true);
    EXPECT_EQ(order, (std::vector<std::string>{"leaf", "mid", "root"}));

    order.clear();
    leaf.dispatchEventWith("tap", false);
    EXPECT_EQ(order, (std::vector<std::string>{"leaf"}));

    order.clear();
    // Joins the listeners added above, so "mid" still runs before "mid2". The event then goes no
    // further and root stays silent.
    mid.addEventListener("tap", [&](Event& e) {
        order.push_back("mid2");
        e.stopPropagation();
    });
    leaf.dispatchEventWith("tap", true);
    EXPECT_EQ(order, (std::vector<std::string>{"leaf", "mid", "mid2"}));

    order.clear();
    // Runs after the first leaf listener, which has already logged. It cuts off the later listener
    // on the same node as well as the bubbling to mid.
    leaf.addEventListener("tap", [&](Event& e) { e.stopImmediatePropagation(); });
    leaf.addEventListener("tap", [&](Event&) { order.push_back("never"); });
    leaf.dispatchEventWith("tap", true);
    EXPECT_EQ(order, (std::vector<std::string>{"leaf"}));
}

TEST(EventDispatcher, ScopedListenerRemovesOnScopeExit) {
    EventDispatcher d;
    int calls = 0;
    {
        // The named variable matters: a temporary would be destroyed at the end of the statement
        // and take the listener with it.
        rt::ScopedListener s = d.addEventListener("x", [&](Event&) { ++calls; });
        d.dispatchEventWith("x");
    }
    d.dispatchEventWith("x");
    EXPECT_EQ(calls, 1);
}

TEST(EventDispatcher, RemoveAllListenersOfATypeOrEveryType) {
    EventDispatcher d;
    int a = 0, b = 0;
    d.addEventListener("a", [&](Event&) { ++a; });
    d.addEventListener("b", [&](Event&) { ++b; });
    d.removeEventListeners("a");
    d.dispatchEventWith("a");
    d.dispatchEventWith("b");
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    // Without a type the call clears whatever is left, here the "b" listener that the removal by
    // type spared.
    d.removeEventListeners();
    d.dispatchEventWith("b");
    EXPECT_EQ(b, 1);
}

}  // namespace
